// The library's exception, the database exception and the composed last-error value.
#include "foundation/CBaseErrorCode.h"
#include "foundation/CError.h"
#include "foundation/db/CSQlite3Error.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

using Korvane::CBaseErrorCode;
using Korvane::CError;
using Korvane::CSQlite3Error;
using Korvane::MakeErrorModule;
using Korvane::MakeErrorValue;

namespace {

// The value is built as module << 48 | sub-module << 32 | code. MakeErrorModule gives just the
// upper 32 bits, so 2 and 1 become 0x00020001.
TEST(ErrorValue, ModuleAndSubModuleInTheHighWordCodeInTheLow)
{
    EXPECT_EQ(MakeErrorModule(2, 1), 0x00020001u);
    EXPECT_EQ(MakeErrorValue(2, 1, 7), 0x0002000100000007ull);
    EXPECT_EQ(MakeErrorValue(5, 0, 3), 0x0005000000000003ull);
    // 0x30102 needs more than 16 bits, so the code must have the whole low word to itself and not
    // run into the sub-module.
    EXPECT_EQ(MakeErrorValue(2, 0, 0x30102), 0x0002000000030102ull);
    // A code using all 32 bits stays in the low word.
    EXPECT_EQ(MakeErrorValue(2, 1, 0xFFFFFFFFu), 0x00020001FFFFFFFFull);
}

TEST(ErrorValue, LastErrorStartsEmptyAndIsReplacedByTheNext)
{
    CBaseErrorCode error;
    EXPECT_EQ(error.GetErrorValue(), 0u);
    EXPECT_EQ(error.GetErrorCode(), 0u);
    EXPECT_EQ(error.GetErrorModule(), 0u);

    error.SetErrorCode(2, 1, 7);
    EXPECT_EQ(error.GetErrorValue(), 0x0002000100000007ull);
    EXPECT_EQ(error.GetErrorModule(), 0x00020001u);
    EXPECT_EQ(error.GetErrorCode(), 7u);

    // The second set replaces all parts at once: neither sub-module 1 nor code 7 of the first
    // error may shine through.
    error.SetErrorCode(5, 0, 3);
    EXPECT_EQ(error.GetErrorValue(), 0x0005000000000003ull);
}

TEST(Exceptions, CopiesCarryEverything)
{
    const CError error(4, "stored data abnormal", 9);
    const CError copy(error);
    EXPECT_EQ(copy.GetCode(), 4);
    EXPECT_EQ(copy.GetSubCode(), 9);
    EXPECT_EQ(copy.GetMessage(), "stored data abnormal");
    EXPECT_STREQ(copy.what(), "stored data abnormal");

    // The text must belong to the copy as well, since what() hands out a plain pointer.
    const CSQlite3Error sqlError(19, "constraint failed");
    const CSQlite3Error sqlCopy(sqlError);
    EXPECT_EQ(sqlCopy.GetErrorCode(), 19);
    EXPECT_EQ(sqlCopy.GetErrorMessage(), "constraint failed");
    EXPECT_STREQ(sqlCopy.what(), "constraint failed");
}

TEST(Exceptions, HandlerOfStdExceptionSeesTheMessage)
{
    // What a catch-all that logs what() gets from a database failure.
    try {
        // Thrown as CError and caught by reference to the base class, so what() is answered by the
        // derived object. Caught by value, the message would be sliced away.
        throw CError(Korvane::ERROR_DATABASE, "no such table: TInfo_Decoder", 1);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "no such table: TInfo_Decoder");
    }
    // An empty message still gives a valid empty C string, never a null pointer.
    const CError empty(1, "", 0);
    EXPECT_STREQ(empty.what(), "");
}

}  // namespace
