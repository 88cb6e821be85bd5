// The wall's SDK functions: each runs on the simulator and keeps the calling thread's last error.
#include "Brontel.h"
#include "BrontelControl.h"

#include "CBrontelSimulator.h"

namespace {

// The simulator call is the argument, so it has finished before the last error is replaced, with
// BRONTEL_ERR_NONE on success.
bool Done(unsigned int error)
{
    BrontelControl_SetLastError(error);
    return error == BRONTEL_ERR_NONE;
}

// Returns a reference to the shared instance, so the SDK calls and the BrontelControl functions
// work on the same devices.
CBrontelSimulator& Sim()
{
    return CBrontelSimulator::Instance();
}

}  // namespace

bool BRONTEL_MatrixStartDynamic_V30(int loginId, unsigned int decChannel, const BRONTEL_STREAM_SOURCE* source)
{
    return Done(Sim().StartDynamic(loginId, decChannel, source));
}

bool BRONTEL_MatrixStopDynamic(int loginId, unsigned int decChannel)
{
    return Done(Sim().StopDynamic(loginId, decChannel));
}

// The enable and cycle-enable words go through one simulator setter: the member pointer picks the
// field, and the text names the calling SDK function. Change both together when adding a function
// for another field.
bool BRONTEL_MatrixSetDecChanEnable(int loginId, unsigned int decChannel, unsigned int enable)
{
    return Done(Sim().SetChannelWord("BRONTEL_MatrixSetDecChanEnable", &BrontelDecodeChannel::enable, loginId,
                                     decChannel, enable));
}

// Must pass the same member pointer as the setter above, or a value that was set would not be read
// back.
bool BRONTEL_MatrixGetDecChanEnable(int loginId, unsigned int decChannel, unsigned int* enable)
{
    return Done(Sim().GetChannelWord("BRONTEL_MatrixGetDecChanEnable", &BrontelDecodeChannel::enable, loginId,
                                     decChannel, enable));
}

bool BRONTEL_MatrixSetLoopDecChanInfo_V30(int loginId, unsigned int decChannel, const BRONTEL_CYCLE_DECODE_LIST* list)
{
    return Done(Sim().SetCycleList(loginId, decChannel, list));
}

bool BRONTEL_MatrixGetLoopDecChanInfo_V30(int loginId, unsigned int decChannel, BRONTEL_CYCLE_DECODE_LIST* list)
{
    return Done(Sim().GetCycleList(loginId, decChannel, list));
}

// Passes cycleEnable where BRONTEL_MatrixSetDecChanEnable passes enable; the two switches are
// separate words of the channel.
bool BRONTEL_MatrixSetLoopDecChanEnable(int loginId, unsigned int decChannel, unsigned int enable)
{
    return Done(Sim().SetChannelWord("BRONTEL_MatrixSetLoopDecChanEnable", &BrontelDecodeChannel::cycleEnable, loginId,
                                     decChannel, enable));
}

bool BRONTEL_MatrixGetLoopDecChanEnable(int loginId, unsigned int decChannel, unsigned int* enable)
{
    return Done(Sim().GetChannelWord("BRONTEL_MatrixGetLoopDecChanEnable", &BrontelDecodeChannel::cycleEnable, loginId,
                                     decChannel, enable));
}

bool BRONTEL_MatrixGetDecChanInfo_V30(int loginId, unsigned int decChannel, BRONTEL_DECODE_CHANNEL_STATE* state)
{
    return Done(Sim().GetChannelState(loginId, decChannel, state));
}

bool BRONTEL_MatrixGetDeviceStatus(int loginId, BRONTEL_DECODER_STATUS* status)
{
    return Done(Sim().GetDecoderStatus(loginId, status));
}

// Shares OutputCommand with BRONTEL_MatrixPicAdjust. Both send one parameter word, so the name
// passed first is what tells the two calls apart.
bool BRONTEL_MatrixDiaplayControl(int loginId, unsigned int outputNo, unsigned int command, unsigned int windowParam)
{
    return Done(Sim().OutputCommand("BRONTEL_MatrixDiaplayControl", loginId, outputNo, command, {windowParam}));
}

bool BRONTEL_UploadLogo(int loginId, unsigned int decChannel, const BRONTEL_LOGO_INFO* info, const char* picture)
{
    return Done(Sim().UploadLogo(loginId, decChannel, info, picture));
}

bool BRONTEL_LogoSwitch(int loginId, unsigned int decChannel, unsigned int command)
{
    return Done(Sim().LogoSwitch(loginId, decChannel, command));
}

// The parameter words are unsigned, so the signed value is converted explicitly. A value of -5
// goes on as 0xFFFFFFFB, which gives -5 again when read as a signed 32-bit number.
bool BRONTEL_MatrixPicAdjust(int loginId, unsigned int outputNo, unsigned int command, int value)
{
    return Done(
        Sim().OutputCommand("BRONTEL_MatrixPicAdjust", loginId, outputNo, command, {static_cast<uint32_t>(value)}));
}

// The five PTZ functions share ChannelCommand and differ in the name and the parameter list. Here
// the list holds the stop word alone.
bool BRONTEL_PTZControl_Other(int loginId, int decChannel, unsigned int command, unsigned int stop)
{
    return Done(Sim().ChannelCommand("BRONTEL_PTZControl_Other", loginId, decChannel, command, {stop}));
}

// Only the order in the list marks the parameters: stop comes first, as in the call without speed,
// and speed follows.
bool BRONTEL_PTZControlWithSpeed_Other(int loginId, int decChannel, unsigned int command, unsigned int stop,
                                       unsigned int speed)
{
    return Done(Sim().ChannelCommand("BRONTEL_PTZControlWithSpeed_Other", loginId, decChannel, command, {stop, speed}));
}

bool BRONTEL_PTZPreset_Other(int loginId, int decChannel, unsigned int command, unsigned int preset)
{
    return Done(Sim().ChannelCommand("BRONTEL_PTZPreset_Other", loginId, decChannel, command, {preset}));
}

// Route and point are bytes and value has 16 bits, so widening them to parameter words loses
// nothing.
bool BRONTEL_PTZCruise_Other(int loginId, int decChannel, unsigned int command, uint8_t route, uint8_t point,
                             uint16_t value)
{
    return Done(Sim().ChannelCommand("BRONTEL_PTZCruise_Other", loginId, decChannel, command, {route, point, value}));
}

// A track command has no parameter, so the list is empty instead of holding a filler zero.
bool BRONTEL_PTZTrack_Other(int loginId, int decChannel, unsigned int command)
{
    return Done(Sim().ChannelCommand("BRONTEL_PTZTrack_Other", loginId, decChannel, command, {}));
}

// The control functions find the device by address and port and return without passing through
// Done, so a test can call them without disturbing the last error.
bool BrontelControl_GetDecodeChannel(const std::string& address, uint16_t port, int channel,
                                     BrontelDecodeChannel& state)
{
    return Sim().GetDecodeChannel(address, port, channel, state);
}

bool BrontelControl_SetDecodeChannel(const std::string& address, uint16_t port, int channel,
                                     const BrontelDecodeChannel& state)
{
    return Sim().SetDecodeChannel(address, port, channel, state);
}

std::vector<uint8_t> BrontelControl_GetDecodeChannelState(const std::string& address, uint16_t port, int channel)
{
    return Sim().GetDecodeChannelState(address, port, channel);
}

std::vector<uint8_t> BrontelControl_GetDecoderStatus(const std::string& address, uint16_t port)
{
    return Sim().GetDecoderStatusBlock(address, port);
}

bool BrontelControl_SetDecoderStatus(const std::string& address, uint16_t port, const std::vector<uint8_t>& block)
{
    return Sim().SetDecoderStatusBlock(address, port, block);
}
