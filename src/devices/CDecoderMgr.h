// The process-wide list of the wall's decoders, reached through HDecoder handles.
#pragma once

#include "CSingleton.h"
#include "devices/CDecoder.h"
#include "patterns/CRelinkableHandle.h"

#include <vistrel/DecoderData.h>

#include <functional>
#include <shared_mutex>
#include <vector>

namespace Korvane {

class CDecoderMgr : public CSingleton<CDecoderMgr> {
public:
    // Logs every decoder out, empties every handle given out and deletes the decoders.
    void UnInit();
    void Release();

    // A copy of the handle of the first decoder with that key; empty when none has it.
    HDecoder FindDecoderByID(int key) const;
    // List index of the first decoder with that key, -1 when none; takes no lock.
    int FindIndexByID(int key) const;
    int GetDecoderCount() const;

    // Adds a decoder built from the record; an empty handle when a decoder has the same name,
    // or the same address and port. With insertRow the record's row is inserted first and
    // the record gets its key.
    HDecoder AddDecoder(tagDecoderData& data, bool insertRow);
    void RemoveDecoder(int key, bool deleteFromDb);
    // Event 6 first; then every copy of the handle is empty and the decoder deleted.
    void RemoveDecoderAt(int index, bool deleteFromDb);

    // True when a decoder other than the one with the own key satisfies the predicate.
    // Takes no lock: the decoders call it with their own mutex held.
    bool IsDuplicate(int ownKey, const std::function<bool(const tagDecoderData&)>& predicate) const;

private:
    friend class CSingleton<CDecoderMgr>;

    CDecoderMgr();
    ~CDecoderMgr();

    std::vector<CRelinkableHandle<CDecoder>> m_vsRHDecocers;
    // Shared for lookups, exclusive for changes; taken before a decoder's mutex.
    mutable std::shared_mutex m_lock;
};

}  // namespace Korvane
