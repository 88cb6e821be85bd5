#include "CBaseFrame.h"

CBaseFrame::CBaseFrame(QWidget* parent) : QFrame(parent) {}

CBaseFrame::~CBaseFrame() = default;
