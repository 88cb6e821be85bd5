// Compiled into every test executable with VISTREL_TEST_LAYER, the place in VISTREL_LAYERS of the
// last module layer it links (0 for none), so the reset reaches only what the executable links.
#include "ProcessReset.h"

#include "foundation/CSingleton.h"
#include "foundation/schedule/CRecordScheduleMgr.h"

#include <BrontelControl.h>

#if VISTREL_TEST_LAYER >= 2
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "devices/CScreenBackGroundMgr.h"
#endif
#if VISTREL_TEST_LAYER >= 4
#include "tvwall/trees/ModelManager.h"
#endif
#if VISTREL_TEST_LAYER >= 7
#include "module/ModuleFrames.h"
#endif

#ifndef VISTREL_TEST_CASE_PER_PROCESS
#define VISTREL_TEST_CASE_PER_PROCESS 0
#endif

void ResetProcessState()
{
#if VISTREL_TEST_LAYER >= 7
    ModuleFrames::DestroyFrames();
#endif
#if VISTREL_TEST_LAYER >= 4
    // The registry makes its models from what the managers hold when it is made.
    Korvane::CSingleton<ModelManager>::DeleteInstance();
#endif
#if VISTREL_TEST_LAYER >= 2
    // What the module's release does, without the device SDK's clean-up.
    Korvane::CDecoderMgr::GetInstance()->Release();
    CScreenBackGroundMgr::GetInstance()->Clear();
    CMatrixManage::GetInstance()->Clear();
#endif
    // The templates are read from the databases of the first case that used them.
    Korvane::CSingleton<Korvane::CRecordScheduleMgr>::DeleteInstance();
    BrontelControl_Reset();
}

bool EachCaseInItsOwnProcess()
{
    return VISTREL_TEST_CASE_PER_PROCESS != 0;
}
