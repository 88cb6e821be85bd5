/*
 * Holds two host function pointers that can be called at any time without a null check. The
 * constructor fills them with defaults that return false and leave the outputs untouched, and each
 * setter puts the default back when given null.
 */
#include "module/HostDeviceCallbacks.h"

namespace {

bool DefaultFindDeviceAndChannel(int, tagHostDeviceData*, DynamicDecodeInfo*)
{
    return false;
}

bool DefaultFindStreamByDev(const char*, unsigned short, unsigned char, Korvane::tagStreamData*)
{
    return false;
}

}  // namespace

HostDeviceCallbacks::HostDeviceCallbacks()
    : FindDeviceAndChannel(DefaultFindDeviceAndChannel), FindStreamByDev(DefaultFindStreamByDev)
{
}

void HostDeviceCallbacks::SetFindDeviceAndChannel(FindDeviceAndChannelCallBack callback)
{
    // Replaces null with the default, as callers such as HostDecodeSources call the slot directly.
    FindDeviceAndChannel = callback ? callback : DefaultFindDeviceAndChannel;
}

void HostDeviceCallbacks::SetFindStreamByDev(FindStreamByDevCallBack callback)
{
    FindStreamByDev = callback ? callback : DefaultFindStreamByDev;
}
