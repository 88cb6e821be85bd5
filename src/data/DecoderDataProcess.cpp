/*
 * Moves decoder rows between TInfo_Decoder and records in memory, converting the password on the
 * way in and out. The public readers differ only in the report lists they hand to ReadAll or
 * ReadOne, and both of these fill records through ReadRow. Each access to the table runs under the
 * TABLE_LOCK_DECODER lock. AddDecoder puts the new key into the record, and UpdateDecoder later
 * finds the row by that key. The deletes also reach the output tables, and they take the output
 * lock after the decoder lock; keeping that one order prevents a deadlock between them.
 */
#include "data/DecoderDataProcess.h"

#include "data/DecoderOutputDataProcess.h"
#include "foundation/Functional.h"
#include "foundation/TableLocks.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

using namespace Korvane;

namespace DecoderDataProcess {

namespace {

// The order must match the 18 placeholders and the value list in AddDecoder; a new column needs an
// entry at the same position in all three.
const char kInsertColumns[] =
    "Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, LoginType, BNCOutputNum, VGAOutputNum, "
    "HDMIOutputNum, DVIOutputNum, DecodingResolution, Lsh_Matrix, SubSysType, SlotNum, GuardState, "
    "IDForLoginIPServer";

// Fields are taken by column position, so this relies on SELECT * and on the table's column order;
// columns 18 to 23 are not read. A field that is not assigned here keeps what the record held
// before, which is how GetDecoder preserves the memory-only fields.
void ReadRow(const CSQLite3Recordset& rs, tagDecoderData& record, std::vector<tagUnreadablePassword>* unreadable,
             std::vector<tagUnreadablePassword>* badPorts)
{
    // The key comes first because the password and port calls below use it to name the row in
    // their reports.
    record.uLsh = rs.GetIntField(0);
    CopyToField(record.szName, rs.GetStringField(1));
    CopyToField(record.szAddress, rs.GetStringField(2));
    CopyToField(record.szUserName, rs.GetStringField(3));
    CopyToField(record.szUserPwd,
                CSecretStore::GetInstance()->RevealRow(rs.GetStringField(4), "TInfo_Decoder", record.uLsh, unreadable));
    record.wPort = DBStoredPort(rs, 5, "TInfo_Decoder", record.uLsh, badPorts);
    CopyToField(record.szIdentifier, rs.GetStringField(6));
    CopyToField(record.szIPServerAddr, rs.GetStringField(7));
    record.uLoginType = rs.GetIntField(8);
    record.uBNCOutputNum = rs.GetIntField(9);
    record.uVGAOutputNum = rs.GetIntField(10);
    record.uHDMIOutputNum = rs.GetIntField(11);
    record.uDVIOutputNum = rs.GetIntField(12);
    record.uDecodingResolution = rs.GetIntField(13);
    record.uLshMatrix = rs.GetIntField(14);
    record.wSubSysType = static_cast<uint16_t>(rs.GetIntField(15));
    record.uSlotNum = rs.GetIntField(16);
    record.uGuardState = rs.GetIntField(17);
    CopyToField(record.szIDForLoginIPServer, rs.GetStringField(24));
}

// Rows go straight into the caller's vector, so an error midway leaves the ones read so far. A
// null `badPorts` still gives port 0 for a value out of range, but without a report.
void ReadAll(std::vector<tagDecoderData>& decoders, std::vector<tagUnreadablePassword>* unreadable,
             std::vector<tagUnreadablePassword>* badPorts = nullptr)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER));
        // The lists are emptied together with the rows, so that a report never speaks of an
        // earlier read.
        decoders.clear();
        if (unreadable) unreadable->clear();
        if (badPorts) badPorts->clear();
        CSQLite3Conn* db = GetResourceSysDB();
        decoders.reserve(DBRowCount(db, "TInfo_Decoder"));
        CSQLite3Recordset rs;
        DBQuery(db, "SELECT * FROM TInfo_Decoder;", {}, rs);
        while (!rs.IsEOF()) {
            tagDecoderData record;
            ReadRow(rs, record, unreadable, badPorts);
            decoders.push_back(record);
            rs.MoveNext();
        }
    });
}

// The single-row readers have no list for ports: a port out of range comes back as 0 and nothing
// tells the caller.
void ReadOne(int32_t lsh, tagDecoderData& decoder, std::vector<tagUnreadablePassword>* unreadable)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER));
        // Emptied before the row is looked up, so a missing row also ends with an empty report.
        if (unreadable) unreadable->clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(), "SELECT * FROM TInfo_Decoder WHERE LSH = ?;", {lsh}, rs);
        if (rs.IsEOF()) return;
        // Read into a copy, so that a failure leaves the caller's record whole.
        tagDecoderData record = decoder;
        ReadRow(rs, record, unreadable, nullptr);
        decoder = record;
    });
}

}  // namespace

void GetAllDecoders(std::vector<tagDecoderData>& decoders)
{
    ReadAll(decoders, nullptr);
}

void GetAllDecoders(std::vector<tagDecoderData>& decoders, std::vector<tagUnreadablePassword>& unreadable)
{
    ReadAll(decoders, &unreadable);
}

void GetAllDecoders(std::vector<tagDecoderData>& decoders, std::vector<tagUnreadablePassword>& unreadable,
                    std::vector<tagUnreadablePassword>& badPorts)
{
    ReadAll(decoders, &unreadable, &badPorts);
}

void GetDecoder(int32_t lsh, tagDecoderData& decoder)
{
    ReadOne(lsh, decoder, nullptr);
}

void GetDecoder(int32_t lsh, tagDecoderData& decoder, std::vector<tagUnreadablePassword>& unreadable)
{
    ReadOne(lsh, decoder, &unreadable);
}

void AddDecoder(tagDecoderData& decoder)
{
    DBGuarded([&] {
        // Done before the lock is taken, so that other users of the table do not wait for the
        // conversion.
        const std::string password = CSecretStore::GetInstance()->Protect(FieldText(decoder.szUserPwd));
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER));
        // The closing SELECT takes the highest LSH as the new row's key. The lock spans both
        // statements, because a row added by another AddDecoder in between would hand this record
        // the wrong key.
        decoder.uLsh =
            DBInsert(GetResourceSysDB(),
                     std::string("INSERT INTO TInfo_Decoder (") + kInsertColumns +
                         ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                     {FieldText(decoder.szName), FieldText(decoder.szAddress), FieldText(decoder.szUserName), password,
                      decoder.wPort, FieldText(decoder.szIdentifier), FieldText(decoder.szIPServerAddr),
                      decoder.uLoginType, decoder.uBNCOutputNum, decoder.uVGAOutputNum, decoder.uHDMIOutputNum,
                      decoder.uDVIOutputNum, decoder.uDecodingResolution, decoder.uLshMatrix, decoder.wSubSysType,
                      decoder.uSlotNum, decoder.uGuardState, FieldText(decoder.szIDForLoginIPServer)},
                     "SELECT MAX(LSH) FROM TInfo_Decoder; ");
    });
}

void UpdateDecoder(const tagDecoderData& decoder)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER));
        // This looks at the stored password of the same row, so it must run under the lock that
        // also covers the UPDATE; otherwise the value could change between the two.
        const std::string password = DBPasswordToStore(GetResourceSysDB(), "TInfo_Decoder", "LSH", "UserPwd",
                                                       decoder.uLsh, FieldText(decoder.szUserPwd));
        // NULLIF turns port 0 into NULL and COALESCE then falls back to the column. Port 8000 is
        // written as 8000; a stored 70000, read as 0 and passed back here, stays 70000. The key is
        // the last value, for the WHERE.
        DBExecute(GetResourceSysDB(),
                  "UPDATE TInfo_Decoder SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, "
                  "Port = COALESCE(NULLIF(?, 0), Port), "
                  "Identifier = ?, IPServerAddr = ?, LoginType = ?, BNCOutputNum = ?, VGAOutputNum = ?, "
                  "HDMIOutputNum = ?, DVIOutputNum = ?, DecodingResolution = ?, SubSysType = ?, GuardState = ?, "
                  "IDForLoginIPServer = ? WHERE LSH = ?;",
                  {FieldText(decoder.szName), FieldText(decoder.szAddress), FieldText(decoder.szUserName), password,
                   decoder.wPort, FieldText(decoder.szIdentifier), FieldText(decoder.szIPServerAddr),
                   decoder.uLoginType, decoder.uBNCOutputNum, decoder.uVGAOutputNum, decoder.uHDMIOutputNum,
                   decoder.uDVIOutputNum, decoder.uDecodingResolution, decoder.wSubSysType, decoder.uGuardState,
                   FieldText(decoder.szIDForLoginIPServer), decoder.uLsh});
    });
}

void DeleteDecoder(int32_t lsh)
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER));
        CSQLite3Conn* db = GetResourceSysDB();
        // The outer transaction joins the removal of the outputs to that of the decoder, so an
        // error in the second delete does not leave a decoder stripped of its outputs.
        CSQLite3Transaction transaction(db);
        DecoderOutputDataProcess::DeleteOutputsOfDecoder(lsh);
        DBExecute(db, "DELETE FROM TInfo_Decoder WHERE LSH = ?;", {lsh});
        transaction.Commit();
    });
}

void DeleteAllDecoders()
{
    DBGuarded([&] {
        Vekt_Guard guard(&TableLock(TABLE_LOCK_DECODER));
        // Taken here by hand because the statements below bypass DecoderOutputDataProcess, which
        // otherwise takes it.
        Vekt_Guard outputGuard(&TableLock(TABLE_LOCK_DECODER_OUTPUT));
        CSQLite3Conn* db = GetResourceSysDB();
        CSQLite3Transaction transaction(db);
        // Whole tables are emptied, dependent rows first and decoders last, so rows whose output
        // or decoder is already gone disappear too.
        DBExecute(db,
                  "DELETE FROM TInfo_StreamOnWall; DELETE FROM TInfo_DecoderOutputRegion; "
                  "DELETE FROM TInfo_DecoderOutputWndDivide; DELETE FROM TInfo_DecoderOutput; "
                  "DELETE FROM TInfo_Decoder;");
        transaction.Commit();
    });
}

}  // namespace DecoderDataProcess
