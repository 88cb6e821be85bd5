// The wall's calls of the simulator: decode channels, work state, display control, logos, PTZ and the
// window lists of matrix big screens.
#include "CBrontelSimulator.h"

#include <cstring>

namespace {

using Block = CBrontelSimulator::Block;

// data must not be null. The result owns its bytes, so it outlives the caller's structure.
Block Copy(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return Block(bytes, bytes + size);
}

// Puts the low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
Block Words(const std::vector<uint32_t>& words)
{
    Block block;
    for (uint32_t word : words)
        for (int i = 0; i < 4; ++i)
            block.push_back(static_cast<uint8_t>((word >> (8 * i)) & 0xFF));
    return block;
}

// The journal keeps no password: the password field of a source in a block is blanked.
void BlankPassword(Block& block, size_t sourceAt)
{
    const size_t at = sourceAt + offsetof(BRONTEL_STREAM_SOURCE, sPassword);
    // The second condition keeps the loop inside a block that ends before or within the password
    // field.
    for (size_t i = 0; i < sizeof(BRONTEL_STREAM_SOURCE::sPassword) && at + i < block.size(); ++i)
        block[at + i] = 0;
}

// Blanks the password of every entry, used or not, in a copy; the list passed in is left alone.
Block JournalCycleList(const BRONTEL_CYCLE_DECODE_LIST& list)
{
    Block block = Copy(&list, sizeof(list));
    for (size_t i = 0; i < BRONTEL_CYCLE_DECODE_ENTRIES; ++i)
        BlankPassword(block, offsetof(BRONTEL_CYCLE_DECODE_LIST, struEntries) + i * sizeof(BRONTEL_STREAM_SOURCE));
    return block;
}

uint32_t Word(const Block& block, size_t at)
{
    return CBrontelBlockBuilder::U32(block, at);
}

}  // namespace

// Only decoders have decode channels. The range starts at the device's own first channel: with
// first 1 and count 4, channels 1 to 4 exist and 0 and 5 do not.
bool CBrontelSimulator::HasDecodeChannel(const Device& device, int channel)
{
    if (device.blocks.kind != EBrontelDeviceKind::Decoder) return false;
    const int first = device.blocks.info.byFirstChannel;
    const int count = device.blocks.info.byChannelCount;
    return channel >= first && channel < first + count;
}

// Null for a channel the device lacks. The pointer leads into the device's own state, so it is
// only good while the caller holds the lock.
BrontelDecodeChannel* CBrontelSimulator::DecodeChannel(Device& device, int channel)
{
    if (!HasDecodeChannel(device, channel)) return nullptr;
    return &device.wall.channels[channel];
}

// Builds the state record from what the channel does now: the first used entry of its list when
// cycling, otherwise its dynamic source, otherwise zeros apart from the size. GetChannelState and
// GetDecodeChannelState both use it, so they agree.
CBrontelSimulator::Block CBrontelSimulator::ChannelStateBlock(const BrontelDecodeChannel& state)
{
    Block block(BRONTEL_DECODE_CHANNEL_STATE_SIZE, 0);
    const Block* source = nullptr;
    Block entry;
    bool cycling = false;
    // A cycling channel whose list has no used entry does not fall back to its dynamic source: the
    // record stays blank and says it is not cycling.
    if (state.cycling && state.cycleList.size() == BRONTEL_CYCLE_DECODE_LIST_SIZE) {
        // A cycling channel, also a paused one, shows the first entry in use.
        for (size_t i = 0; i < BRONTEL_CYCLE_DECODE_ENTRIES && !cycling; ++i) {
            const size_t at = offsetof(BRONTEL_CYCLE_DECODE_LIST, struEntries) + i * sizeof(BRONTEL_STREAM_SOURCE);
            // The first word of an entry is 1 when the entry is in use.
            if (Word(state.cycleList, at) != 1) continue;
            entry.assign(state.cycleList.begin() + static_cast<long>(at),
                         state.cycleList.begin() + static_cast<long>(at + sizeof(BRONTEL_STREAM_SOURCE)));
            // entry is declared outside the loop because source still points to it when the record
            // is filled below.
            source = &entry;
            cycling = true;
        }
    } else if (state.source.size() == BRONTEL_STREAM_SOURCE_SIZE) {
        source = &state.source;
    }
    // The first word is left out: in a list entry it is the in-use mark, in a dynamic source the
    // source's own size. The next line puts the record's size there instead.
    if (source) std::memcpy(block.data() + 4, source->data() + 4, BRONTEL_STREAM_SOURCE_SIZE - 4);
    CBrontelBlockBuilder::PutU32(block, 0, BRONTEL_DECODE_CHANNEL_STATE_SIZE);
    CBrontelBlockBuilder::PutU32(block, offsetof(BRONTEL_DECODE_CHANNEL_STATE, dwCycling), cycling ? 1 : 0);
    return block;
}

// Makes the channel show one source and ends any cycling. The loaded cycle list stays, so cycling
// can be switched on again later.
unsigned int CBrontelSimulator::StartDynamic(int loginId, unsigned int channel, const BRONTEL_STREAM_SOURCE* source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_MatrixStartDynamic_V30", loginId, -1, static_cast<int>(channel), call, device, injected);
    if (source) {
        call.in = Copy(source, sizeof(*source));
        // Only the journal's copy is blanked; the channel state below is copied from the caller's
        // source, password included.
        BlankPassword(call.in, 0);
    }
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    // dwSize must be filled in by the caller, and a wrong size is refused before the state
    // changes.
    if (!state || !source || source->dwSize != sizeof(*source)) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    state->source = Copy(source, sizeof(*source));
    state->cycleEnable = 0;
    state->cycling = false;
    return Leave(call, 0, injected);
}

// Clears the source and the cycling but not the cycle list. Stopping a channel that shows nothing
// succeeds as well.
unsigned int CBrontelSimulator::StopDynamic(int loginId, unsigned int channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_MatrixStopDynamic", loginId, -1, static_cast<int>(channel), call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    if (!state) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    state->source.clear();
    state->cycleEnable = 0;
    state->cycling = false;
    return Leave(call, 0, injected);
}

// One body for several SDK calls: function is the name to journal, and word is the member of the
// channel state to set.
unsigned int CBrontelSimulator::SetChannelWord(const char* function, uint32_t BrontelDecodeChannel::*word, int loginId,
                                               unsigned int channel, unsigned int value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter(function, loginId, -1, static_cast<int>(channel), call, device, injected);
    call.in = Words({value});
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    if (!state) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // The value is stored as given, without a range check.
    state->*word = value;
    // Switching the cycling off pauses it: the channel goes on cycling its list until a dynamic start or stop.
    if (word == &BrontelDecodeChannel::cycleEnable && value == 1) state->cycling = true;
    return Leave(call, 0, injected);
}

// The counterpart of SetChannelWord: it reads the member that word points to, and value is written
// only when the channel exists.
unsigned int CBrontelSimulator::GetChannelWord(const char* function, uint32_t BrontelDecodeChannel::*word, int loginId,
                                               unsigned int channel, unsigned int* value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter(function, loginId, -1, static_cast<int>(channel), call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    if (!state || !value) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    *value = state->*word;
    call.out = Words({*value});
    return Leave(call, 0, injected);
}

// Loading a list does not start the cycling; that takes cycleEnable set to 1. On a channel already
// cycling, the new list shows in the channel state at once.
unsigned int CBrontelSimulator::SetCycleList(int loginId, unsigned int channel, const BRONTEL_CYCLE_DECODE_LIST* list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_MatrixSetLoopDecChanInfo_V30", loginId, -1, static_cast<int>(channel), call, device, injected);
    if (list) call.in = JournalCycleList(*list);
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    if (!state || !list || list->dwSize != sizeof(*list)) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // Kept with its passwords, so GetCycleList can return the list as it was loaded.
    state->cycleList = Copy(list, sizeof(*list));
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::GetCycleList(int loginId, unsigned int channel, BRONTEL_CYCLE_DECODE_LIST* list)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_MatrixGetLoopDecChanInfo_V30", loginId, -1, static_cast<int>(channel), call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    if (!state || !list) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // Any other size means that no full list was loaded, and copying it would read past the
    // block's end.
    if (state->cycleList.size() == sizeof(*list)) {
        std::memcpy(list, state->cycleList.data(), sizeof(*list));
    } else {
        // Nothing loaded: a list without entries.
        std::memset(list, 0, sizeof(*list));
        list->dwSize = sizeof(*list);
    }
    // The caller gets the passwords, the journal does not.
    call.out = JournalCycleList(*list);
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::GetChannelState(int loginId, unsigned int channel, BRONTEL_DECODE_CHANNEL_STATE* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_MatrixGetDecChanInfo_V30", loginId, -1, static_cast<int>(channel), call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    // The caller names the record's size.
    if (!state || !out || out->struSource.dwSize != sizeof(*out)) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // Built afresh on each call, so it follows the latest start, stop, list or cycling change.
    const Block block = ChannelStateBlock(*state);
    std::memcpy(out, block.data(), sizeof(*out));
    call.out = block;
    // The source sits at the start of the record, hence offset 0. The caller's copy was made
    // before this and keeps its password.
    BlankPassword(call.out, 0);
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::GetDecoderStatus(int loginId, BRONTEL_DECODER_STATUS* status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_MatrixGetDeviceStatus", loginId, -1, kBrontelAny, call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    if (device->blocks.kind != EBrontelDeviceKind::Decoder) return Leave(call, BRONTEL_ERR_NOT_SUPPORTED, injected);
    if (!status) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // A reference, so the blank status made below is stored in the device and later calls find it.
    Block& block = device->wall.status;
    if (block.size() != sizeof(*status)) {
        block.assign(sizeof(*status), 0);
        // The first word of the status is its size; the rest of a blank one is zero.
        CBrontelBlockBuilder::PutU32(block, 0, sizeof(*status));
    }
    std::memcpy(status, block.data(), sizeof(*status));
    call.out = block;
    return Leave(call, 0, injected);
}

// Shared by the calls that send a command to a display output. It checks that the output exists
// and journals the command with its words, but changes nothing in the device.
unsigned int CBrontelSimulator::OutputCommand(const char* function, int loginId, unsigned int outputNo,
                                              unsigned int command, const std::vector<uint32_t>& words)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter(function, loginId, command, static_cast<int>(outputNo), call, device, injected);
    call.in = Words(words);
    if (error != 0) return Leave(call, error, injected);
    if (device->blocks.displays.count(outputNo) == 0) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    return Leave(call, 0, injected);
}

// picture must hold dwLogoSize bytes. No logo is stored unless the size is within the limit and
// the channel exists.
unsigned int CBrontelSimulator::UploadLogo(int loginId, unsigned int channel, const BRONTEL_LOGO_INFO* info,
                                           const char* picture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter("BRONTEL_UploadLogo", loginId, -1, static_cast<int>(channel), call, device, injected);
    // Worked out before picture is touched, so a size over the limit is never used for reading.
    const bool fits = info && picture && info->dwLogoSize <= BRONTEL_LOGO_MAX_SIZE;
    if (fits) {
        call.in = Copy(info, sizeof(*info));
        call.in.insert(call.in.end(), picture, picture + info->dwLogoSize);
    } else if (info) {
        // With no picture, or one too large, the journal still gets the header.
        call.in = Copy(info, sizeof(*info));
    }
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    if (!state || !fits) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    // The stored logo is the header followed directly by the picture bytes, the same block as in
    // the journal.
    state->logo = call.in;
    return Leave(call, 0, injected);
}

unsigned int CBrontelSimulator::LogoSwitch(int loginId, unsigned int channel, unsigned int command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error =
        Enter("BRONTEL_LogoSwitch", loginId, command, static_cast<int>(channel), call, device, injected);
    if (error != 0) return Leave(call, error, injected);
    BrontelDecodeChannel* state = DecodeChannel(*device, static_cast<int>(channel));
    // Commands other than 1 and 2 are refused and leave the last accepted one in place.
    if (!state || (command != 1 && command != 2)) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    state->logoCommand = command;
    return Leave(call, 0, injected);
}

// Like OutputCommand, but for decode channels: the channel is checked and the call journaled, and
// no state changes.
unsigned int CBrontelSimulator::ChannelCommand(const char* function, int loginId, int channel, unsigned int command,
                                               const std::vector<uint32_t>& words)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BrontelCall call;
    Device* device = nullptr;
    Injected injected;
    unsigned int error = Enter(function, loginId, command, channel, call, device, injected);
    call.in = Words(words);
    if (error != 0) return Leave(call, error, injected);
    if (!HasDecodeChannel(*device, channel)) return Leave(call, BRONTEL_ERR_PARAMETER, injected);
    return Leave(call, 0, injected);
}

// Writes one window into a screen's window list, which is stored as a single block under the
// list's read command. Window number 0 opens a new window; another number overwrites that window.
// It takes no lock and journals nothing itself.
unsigned int CBrontelSimulator::WriteWindow(Device& device, int screen, const void* in, unsigned int inLength)
{
    auto list = device.blocks.configs.find({BRONTEL_GET_ALLWINCFG, screen});
    // As in WriteConfigBlock, a screen the device lacks is a parameter error, and a device without
    // any window list does not support the call.
    if (list == device.blocks.configs.end()) {
        auto any = device.blocks.configs.lower_bound({BRONTEL_GET_ALLWINCFG, INT_MIN});
        const bool has = any != device.blocks.configs.end() && any->first.first == BRONTEL_GET_ALLWINCFG;
        return has ? BRONTEL_ERR_PARAMETER : BRONTEL_ERR_NOT_SUPPORTED;
    }
    if (!in || inLength < BRONTEL_WINCFG_SIZE) return BRONTEL_ERR_PARAMETER;
    Block window = Copy(in, BRONTEL_WINCFG_SIZE);
    // The first word has to state the window structure's size.
    if (Word(window, 0) != BRONTEL_WINCFG_SIZE) return BRONTEL_ERR_PARAMETER;
    Block& windows = list->second;
    const size_t first = offsetof(BRONTEL_ALLWINCFG, struWinCfg);
    const size_t numberAt = offsetof(BRONTEL_WINCFG, byWindowNo);
    const size_t enableAt = offsetof(BRONTEL_WINCFG, byEnable);
    // Holds the window number, which counts from 1, until the branches below turn it into an index
    // from 0.
    size_t slot = window[numberAt];
    if (slot == 0) {
        // A new window takes the first closed one.
        if (window[enableAt] != 1) return BRONTEL_ERR_PARAMETER;
        // The bound is tested first so that a full list is not read past its end. With windows 1
        // and 2 open and 3 closed, the loop stops at slot 2.
        while (slot < BRONTEL_ALLWINCFG_WINDOWS && windows[first + slot * BRONTEL_WINCFG_SIZE + enableAt] != 0)
            ++slot;
        if (slot == BRONTEL_ALLWINCFG_WINDOWS) return BRONTEL_ERR_BUSY;
        // The copy gets its new number, here 3 for slot 2, so the list shows which number was
        // given; the caller's input is not changed.
        window[numberAt] = static_cast<uint8_t>(slot + 1);
    } else if (slot > BRONTEL_ALLWINCFG_WINDOWS) {
        return BRONTEL_ERR_PARAMETER;
    } else {
        // Window 3 is at index 2. Writing it with byEnable 0 closes it and frees the slot for a
        // new window.
        --slot;
    }
    std::memcpy(windows.data() + first + slot * BRONTEL_WINCFG_SIZE, window.data(), BRONTEL_WINCFG_SIZE);
    return 0;
}

// Copies the whole channel state, passwords included; state is left untouched when the result is
// false.
bool CBrontelSimulator::GetDecodeChannel(const std::string& address, unsigned short port, int channel,
                                         BrontelDecodeChannel& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    BrontelDecodeChannel* found = device ? DecodeChannel(*device, channel) : nullptr;
    if (!found) return false;
    state = *found;
    return true;
}

// Replaces the whole channel state, so fields the caller left at their defaults overwrite what the
// channel had.
bool CBrontelSimulator::SetDecodeChannel(const std::string& address, unsigned short port, int channel,
                                         const BrontelDecodeChannel& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    BrontelDecodeChannel* found = device ? DecodeChannel(*device, channel) : nullptr;
    if (!found) return false;
    *found = state;
    // A channel set with its cycling switched on cycles, as after the SDK call.
    if (state.cycleEnable == 1) found->cycling = true;
    return true;
}

// Gives the same record as GetChannelState but without a login or a journal entry, and with the
// password left in. It is empty when the channel does not exist.
CBrontelSimulator::Block CBrontelSimulator::GetDecodeChannelState(const std::string& address, unsigned short port,
                                                                  int channel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    BrontelDecodeChannel* found = device ? DecodeChannel(*device, channel) : nullptr;
    return found ? ChannelStateBlock(*found) : Block();
}

CBrontelSimulator::Block CBrontelSimulator::GetDecoderStatusBlock(const std::string& address, unsigned short port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device || device->blocks.kind != EBrontelDeviceKind::Decoder) return Block();
    if (device->wall.status.size() != BRONTEL_DECODER_STATUS_SIZE) {
        // Gives the same blank status as GetDecoderStatus, but as a temporary: looking at it here
        // stores nothing in the device.
        Block block(BRONTEL_DECODER_STATUS_SIZE, 0);
        CBrontelBlockBuilder::PutU32(block, 0, BRONTEL_DECODER_STATUS_SIZE);
        return block;
    }
    return device->wall.status;
}

// Only a block of the exact status size is taken, because GetDecoderStatus replaces any other size
// with a blank status.
bool CBrontelSimulator::SetDecoderStatusBlock(const std::string& address, unsigned short port, const Block& block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Device* device = FindDevice(DeviceKey(address, port));
    if (!device || device->blocks.kind != EBrontelDeviceKind::Decoder || block.size() != BRONTEL_DECODER_STATUS_SIZE)
        return false;
    device->wall.status = block;
    return true;
}
