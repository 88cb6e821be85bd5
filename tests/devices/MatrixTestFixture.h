// Shared by the matrix tests: fresh databases, an empty device simulator and an empty matrix
// manager for every test, simulated matrices, TMatrix rows and an observer of a matrix handle.
#pragma once

#include "TestDatabases.h"

#include "TvwallDevicePorts.h"
#include "data/MatrixDataProcess.h"
#include "devices/CMatrixDev.h"
#include "devices/CMatrixManage.h"
#include "foundation/Functional.h"
#include "foundation/patterns/CObserver.h"

#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace matrixtest {

inline const char* Password()
{
    return "mx-Secret9";
}

inline BrontelMatrixDesc MatrixDesc(const std::string& address, int screens = 0)
{
    BrontelMatrixDesc desc;
    desc.address = address;
    desc.port = 8000;
    desc.user = "admin";
    desc.password = Password();
    desc.screenCount = screens;
    return desc;
}

inline _tagMatrix MatrixRecord(const std::string& name, const std::string& address, const std::string& serial,
                               int32_t domain = 0)
{
    _tagMatrix matrix;
    std::memset(&matrix, 0, sizeof(matrix));
    matrix.uLsh = -1;
    matrix.uLshDom = domain;
    CopyToField(matrix.szMatrixName, name);
    CopyToField(matrix.szUserName, "admin");
    CopyToField(matrix.szUserPwd, Password());
    CopyToField(matrix.szDeviceIP, address);
    CopyToField(matrix.szIdentifier, serial);
    matrix.wPort = 8000;
    matrix.uMatrixType = 1;
    return matrix;
}

// Stores the record as a TMatrix row and returns its key.
inline int32_t StoreMatrix(_tagMatrix& matrix)
{
    EXPECT_TRUE(MatrixDataProcess::AddMatrix(matrix));
    return matrix.uLsh;
}

// The ability reads of a matrix so far.
inline int AbilityReads(int ability = 560)
{
    int count = 0;
    for (const BrontelCall& call : BrontelControl_Journal("BRONTEL_GetDeviceAbility"))
        if (call.command == ability) ++count;
    return count;
}

// Follows a matrix handle: one entry per notification, the event read from the matrix, 0 once
// the handle is empty.
class CMatrixEventLog : public Korvane::CObserver {
public:
    explicit CMatrixEventLog(const Korvane::CHandle<CMatrixDev>& hMatrix) : m_hMatrix(hMatrix)
    {
        AddObservable(m_hMatrix.GetLinkKey());
    }
    ~CMatrixEventLog() override { RemoveAllObservables(); }

    void Update() override
    {
        m_vecEvents.push_back(m_hMatrix.Empty() ? 0 : m_hMatrix->GetNotifyType());
        if (m_fnOnUpdate) m_fnOnUpdate();
    }

    Korvane::CHandle<CMatrixDev> m_hMatrix;
    std::vector<int> m_vecEvents;
    std::function<void()> m_fnOnUpdate;
};

class MatrixFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_databases.IsValid());
        BrontelControl_Reset();
        // The big-screen lists read the joins through the TV wall's controller.
        InstallTvwallDevicePorts();
        Manager()->Clear();
    }
    void TearDown() override
    {
        Manager()->Clear();
        BrontelControl_Reset();
    }

    static CMatrixManage* Manager() { return CMatrixManage::GetInstance(); }

    static void AddDevice(const BrontelMatrixDesc& desc)
    {
        std::string error;
        ASSERT_TRUE(BrontelControl_AddMatrix(desc, &error)) << error;
    }

    TestDatabases m_databases;
};

}  // namespace matrixtest
