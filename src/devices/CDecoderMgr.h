// The process-wide list of the wall's decoders and screen servers, reached through HDecoder
// handles: loaded from the database at start-up, found by key, name, serial number, address
// and port, login id or matrix slot, checked, added and removed. Also the pass-through
// operations on the rows of output regions and streams on the wall.
#pragma once

#include "data/DecoderOutputRegionDataProcess.h"
#include "data/StreamOnWallDataProcess.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderGuard.h"
#include "foundation/CSingleton.h"
#include "foundation/patterns/CRelinkableHandle.h"

#include <vistrel/DecoderData.h>

#include <functional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Korvane {

class CScreenCtrl;

class CDecoderMgr : public CSingleton<CDecoderMgr> {
public:
    // Errors of CheckDecoderLegal.
    enum { CHECK_OK = 0, CHECK_LOGIN_FAILED = 1, CHECK_NOT_DECODER = 2 };
    // Region number that stands for the regions 0 to 15 of an output.
    enum { ALL_REGIONS = 255, REGION_COUNT = 16 };

    // ---- Set-up and tear-down ----
    // Empties the list, then builds every stored decoder (with its decode-resource object)
    // and every stored screen server, in table order; none is logged in. True.
    bool Init();
    // Logs every entry out, empties every handle given out and deletes the entries.
    void UnInit();
    void Release();
    // UnInit, then every TInfo_Decoder row deleted.
    void DeleteAll();
    // ---- Lookups: a copy of the first matching handle, an empty handle when none matches ----
    HDecoder FindDecoderByID(int key) const;
    // The whole name.
    HDecoder FindDecoderByName(const std::string& name) const;
    // The serial number, over 256 characters.
    HDecoder FindDecoderBySN(const std::string& serial) const;
    // An empty address gives an empty handle at once.
    HDecoder FindDecoderByAddress(const std::string& address, unsigned short port) const;
    // The current login id; a negative id matches no entry.
    HDecoder FindDecoderByUserID(int loginId) const;
    // A decoder board of a matrix; out is assigned only on a match.
    bool FindDecoderByMatrixSlot(int matrixKey, int slot, HDecoder& decoder) const;
    // List index of the first entry with that key, -1 when none; takes no lock.
    int FindIndexByID(int key) const;

    // ---- Lists and counts ----
    // Every handle, screen servers included.
    void GetAllDecoders(std::vector<HDecoder>& decoders) const;
    // Appends the decoders that are not boards of a matrix.
    void GetDecodersWithoutMatrix(std::vector<HDecoder>& decoders) const;
    // An empty handle outside the list.
    void GetDecoderAt(HDecoder& decoder, int index) const;
    int GetDecoderCount() const;

    // ---- Adding ----
    // A test login by the record's login type, logged out again: false with CHECK_LOGIN_FAILED
    // when it fails, CHECK_NOT_DECODER when the device is not of a decoder type, and false with
    // CHECK_OK when a host name gives no address. The record is not changed.
    bool CheckDecoderLegal(const tagDecoderData& data, int& error) const;
    // False when one of the four texts is empty; else fills the login data, login type 0 with
    // byIP and 1 without, and the device kind.
    static bool FillDecoderData(const std::string& name, const std::string& address, unsigned short port,
                                const std::string& user, const std::string& password, bool byIP, tagDecoderData& data,
                                int deviceKind);
    bool FillDecoderDataLocked(const std::string& name, const std::string& address, unsigned short port,
                               const std::string& user, const std::string& password, tagDecoderData& data,
                               int deviceKind);
    bool FillDecoderDataByHostNameLocked(const std::string& name, const std::string& address, unsigned short port,
                                         const std::string& user, const std::string& password, tagDecoderData& data,
                                         int deviceKind);
    // Login through an IP server; false for an empty text, or when an entry has the name or a
    // serial number equal to the (non-empty) device id.
    bool FillDecoderDataByIPServer(const std::string& name, unsigned short port, const std::string& user,
                                   const std::string& password, const std::string& ipServerAddr,
                                   const std::string& deviceId, tagDecoderData& data);
    // A screen server (kind 1) always gets its TInfo_ScreenServer row and the serial text
    // "Screen Server". A decoder gets an empty handle when an entry has the same name, or the
    // same address and port; with insertRow its row is inserted first. The record gets the key.
    HDecoder AddDecoder(tagDecoderData& data, bool insertRow);
    // The decoder's row and one output row per counted output, in one transaction; no object is
    // built. False, with no row written and the record's key as it was, when a row cannot be written.
    bool AddDecoderToDb(tagDecoderData& data);

    // ---- Removing ----
    void RemoveDecoder(int key, bool deleteFromDb);
    // The entry of that handle: decoders and screen servers number their keys apart and may share one.
    void RemoveDecoder(const HDecoder& decoder, bool deleteFromDb);
    // Event 6 first; then every copy of the handle is empty and the entry deleted. An index
    // outside the list changes nothing. With deleteFromDb a decoder's rows go as in
    // DeleteDecoderFromDb, a screen server's row from its own table.
    void RemoveDecoderAt(int index, bool deleteFromDb);
    // The decoder's row, its output rows and the rows of its stored big screens, in one
    // transaction; the objects are not touched. True.
    bool DeleteDecoderFromDb(int key);

    // True when an entry other than the one with the own key satisfies the predicate.
    // Takes the shared lock for a copy of the list: callers hold no decoder's mutex.
    bool IsDuplicate(int ownKey, const std::function<bool(const tagDecoderData&)>& predicate) const;

    // ---- Logins ----
    // With start: one pass that logs in every entry that is not logged in and opens the alarm
    // channel where the record's guard state asks for it. Without: nothing.
    void LoginAllDecoders(bool start);
    // Every entry's Login; the result of the last call (true for an empty list).
    bool LoginAll();
    void LogoutAll();

    // ---- Screen servers and controllers ----
    // Removes the controller at that index of the screen server with that key.
    bool ConfigScreenServer(int screenServerKey, int ctrlIndex);
    // The same for the screen server of that handle; false for any other entry.
    bool ConfigScreenServer(const HDecoder& screenServer, int ctrlIndex);
    // The controller with that key on any screen server, each logged in when needed.
    CHandle<CScreenCtrl> FindScreenCtrlByID(int ctrlKey) const;

    // ---- Rows of output regions and streams on the wall ----
    void GetOutputRegions(int outputKey, std::vector<tagDecoderOutputRegionData>& regions) const;
    // ALL_REGIONS inserts one row for each region 0 to 15, all or none. A row that cannot be
    // written raises CError.
    void SetOutputRegion(int outputKey, int regionNo, const std::string& regionText, int usage);
    // ALL_REGIONS deletes the rows of regions 0 to 15, all or none; CError as SetOutputRegion.
    void DeleteOutputRegion(int outputKey, int regionNo);
    // The output's sixteen regions in place of whatever it had, in one transaction; false (logged)
    // with the old rows kept when a row cannot be written.
    bool ReplaceOutputRegions(int outputKey, const std::string& regionText, int usage);
    void UpdateOutputRegion(const std::string& regionText, int usage, int outputKey, int regionNo);
    void DeleteAllOutputRegions();
    void GetStreamsOnWall(int outputKey, int regionNo, std::vector<tagStreamOnWall>& streams) const;
    void AddStreamOnWall(int outputKey, int regionNo, int groupKey, int streamKey, bool enabled);
    void DeleteStreamOnWall(int outputKey, int regionNo);

private:
    // AddDecoderToDb's rows, inside its transaction.
    static void AddDecoderRows(tagDecoderData& data);
    friend class CSingleton<CDecoderMgr>;

    CDecoderMgr();
    ~CDecoderMgr();

    // A copy of the list, taken under the shared lock.
    std::vector<HDecoder> Snapshot() const;
    // The first entry satisfying the predicate, under the shared lock.
    HDecoder FindFirst(const std::function<bool(const CDecoder&)>& predicate) const;
    bool FillLocked(const std::string& name, const std::string& address, unsigned short port, const std::string& user,
                    const std::string& password, bool byIP, tagDecoderData& data, int deviceKind);
    // Gives the decoder its decode-resource object.
    static void CreateDecodeResource(const tagDecoderData& data, const HDecoder& decoder);

    CDecoderGuard m_guard;
    std::vector<CRelinkableHandle<CDecoder>> m_vsRHDecocers;
    // Shared for lookups, exclusive for changes; taken before a decoder's mutex and never held
    // while a decoder or a handle notifies.
    mutable std::shared_mutex m_lock;
};

}  // namespace Korvane
