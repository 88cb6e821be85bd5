// What the module may do with a device, from its device type code alone.
#pragma once

#include "foundation/CSingleton.h"

#include <cstdint>
#include <set>

class DeviceCaps : public Korvane::CSingleton<DeviceCaps> {
public:
    // Set 1: the device types accepted as decoders of the wall.
    bool IsInTypeSet1(unsigned type) const;
    bool IsInTypeSet2(unsigned type) const;
    bool IsInTypeSet3(unsigned type) const;

    // Remote configuration of a decoder of the given type.
    bool IsLogPageShown(unsigned type) const;
    bool IsLogTypeShown(unsigned type, int majorLogType) const;
    bool IsLocalRightSupported(unsigned type, int right) const;
    bool IsRemoteRightSupported(unsigned type, int right) const;
    bool HasLocalChannelRights(unsigned type, int right) const;
    bool HasRemoteChannelRights(unsigned type, int right) const;
    // The device restarts by itself after a configuration file import.
    bool RebootsAfterConfigImport(unsigned type) const;

    bool IsTypeInListA(unsigned type) const;
    bool IsTypeNotInListA(unsigned type) const;
    bool IsTypeInListB(unsigned type) const;
    bool IsTypeInListC(unsigned type) const;
    bool IsTypeInListD(unsigned type) const;
    bool IsTypeInListE(unsigned type) const;
    bool IsTypeInListF(unsigned type) const;
    bool IsTypeInListG(unsigned type) const;
    bool IsTypeInListH(unsigned type) const;
    bool IsTypeInListI(unsigned type) const;
    bool IsTypeInListJ(unsigned type) const;
    bool IsTypeInListK(unsigned type) const;
    bool IsType200(unsigned type) const;
    bool IsType204(unsigned type) const;
    bool IsNot32(int value) const;
    bool HasFlag02(unsigned flags) const;
    bool HasFlag20(unsigned flags) const;
    bool HasFlag80(unsigned flags) const;
    bool AlwaysSupported(int first, int second) const;
    // Version word: bits 24-31 major, bits 16-23 minor.
    bool IsSupportedByVersion(uint32_t version, unsigned type) const;
    bool IsSupportedByVersionAndFlags(uint32_t version, unsigned type, unsigned flags) const;

private:
    friend class Korvane::CSingleton<DeviceCaps>;

    DeviceCaps();
    ~DeviceCaps();

    std::set<uint16_t> m_setType1;
    std::set<uint16_t> m_setType2;
    std::set<uint16_t> m_setType3;
};
