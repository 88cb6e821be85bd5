// An output row of the decoder tree. It follows its output: on line it shows the camera
// and can be dragged, off line the greyed camera and it cannot.
#pragma once

#include "devices/CDecOutput.h"
#include "foundation/patterns/CHandle.h"
#include "foundation/patterns/CObserver.h"
#include "tvwall/trees/CTreeItemWatch.h"

#include <QStandardItem>

class CDecoderOutputItem : public QStandardItem, public Korvane::CObserver {
public:
    // Shows the output's name, as text and tool tip.
    explicit CDecoderOutputItem(const Korvane::CHandle<Korvane::CDecOutput>& hDecoderOutput);
    ~CDecoderOutputItem() override;

    const Korvane::CHandle<Korvane::CDecOutput>& GetDecOutput() const { return m_hDecOutput; }
    // The camera picture and dragging of an output on line, the greyed one without dragging off line.
    void SetOnline(bool online);

    void Update() override;

private:
    Korvane::CHandle<Korvane::CDecOutput> m_hDecOutput;
    CTreeItemWatch m_watch;
};
