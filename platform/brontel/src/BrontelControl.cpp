// The control interface over the simulator.
#include "BrontelControl.h"

#include "CBrontelDeviceFile.h"
#include "CBrontelSimulator.h"

namespace {

// Translates the control interface into calls on the same simulator instance that the SDK
// functions use, so a change made here shows up in later SDK calls. Functions taking C strings
// convert them through Text first, while those taking std::string pass them straight on. Every way
// of adding devices, whether from a file, from text or from a description, ends in AddSet. Results
// are returned directly and the SDK's last error is not set here.
CBrontelSimulator& Sim()
{
    return CBrontelSimulator::Instance();
}

// Constructing a std::string from a null pointer is undefined behaviour, so null becomes an empty
// string.
std::string Text(const char* text)
{
    return text ? std::string(text) : std::string();
}

// The simulator writes its message to a local string, which lets callers pass a null `error`. A
// non-null one is overwritten on success too, so no old message remains in it.
bool AddSet(const BrontelDeviceSet& set, std::string* error)
{
    std::string fault;
    const bool ok = Sim().AddDevices(set, &fault);
    if (error) *error = fault;
    return ok;
}

}  // namespace

int BrontelControl_CallCount(const char* function)
{
    return Sim().CallCount(Text(function));
}

void BrontelControl_Reset()
{
    Sim().Reset();
}

bool BrontelControl_LoadDeviceFile(const char* path)
{
    BrontelDeviceSet set;
    std::string error;
    // The set reaches the simulator only if reading succeeded; otherwise the reader's message is
    // kept as it is.
    bool ok = CBrontelDeviceFile::Read(Text(path), set, error);
    if (ok) {
        ok = AddSet(set, &error);
        // AddSet knows nothing of the file, so the path is put in front here: a fault "x" from
        // "a.json" becomes "a.json: x".
        if (!ok) error = Text(path) + ": " + error;
    }
    // Runs on both outcomes, so the stored message belongs to the latest load and not to an
    // earlier one.
    Sim().SetLoadError(error);
    return ok;
}

bool BrontelControl_RemoveDevice(const char* address, unsigned short port)
{
    return Sim().RemoveDevice(Text(address), port);
}

bool BrontelControl_HasDevice(const char* address, unsigned short port)
{
    return Sim().HasDevice(Text(address), port);
}

bool BrontelControl_SetDeviceOnline(const char* address, unsigned short port, bool online)
{
    return Sim().SetOnline(Text(address), port, online);
}

bool BrontelControl_SetCredentials(const char* address, unsigned short port, const char* user, const char* password)
{
    return Sim().SetCredentials(Text(address), port, Text(user), Text(password));
}

void BrontelControl_AddIpServerEntry(const char* server, const char* serial, const char* name, const char* address)
{
    BrontelIpServerEntry entry;
    entry.server = Text(server);
    entry.serial = Text(serial);
    entry.name = Text(name);
    entry.address = Text(address);
    Sim().AddIpServerEntry(entry);
}

// Sets only three fields of the rule and drops the id that AddFailure returns. A caller that wants
// to remove this one rule later needs BrontelControl_InjectFailure instead.
void BrontelControl_FailNext(const char* function, unsigned int error, int count)
{
    BrontelFailure rule;
    rule.function = Text(function);
    rule.error = error;
    rule.count = count;
    Sim().AddFailure(rule);
}

void BrontelControl_ClearFailures()
{
    Sim().ClearFailures();
}

void BrontelControl_ClearJournal()
{
    Sim().ClearJournal();
}

const char* BrontelControl_ErrorText(unsigned int error)
{
    return CBrontelSimulator::ErrorText(error);
}

bool BrontelControl_IsLoggedIn(int loginId)
{
    return Sim().IsLoggedIn(loginId);
}

int BrontelControl_LoginCount(const char* address, unsigned short port)
{
    return Sim().LoginCount(Text(address), port);
}

int BrontelControl_AlarmChannelCount(const char* address, unsigned short port)
{
    return Sim().AlarmChannelCount(Text(address), port);
}

bool BrontelControl_AddDecoder(const BrontelDecoderDesc& desc, std::string* error)
{
    // A single description is wrapped in a set of one, so it takes the same path through AddSet as
    // a whole file.
    BrontelDeviceSet set;
    set.decoders.push_back(desc);
    return AddSet(set, error);
}

bool BrontelControl_AddMatrix(const BrontelMatrixDesc& desc, std::string* error)
{
    BrontelDeviceSet set;
    set.matrices.push_back(desc);
    return AddSet(set, error);
}

bool BrontelControl_AddScreenServer(const BrontelScreenServerDesc& desc, std::string* error)
{
    BrontelDeviceSet set;
    set.screenServers.push_back(desc);
    return AddSet(set, error);
}

bool BrontelControl_AddDevices(const BrontelDeviceSet& set, std::string* error)
{
    return AddSet(set, error);
}

// Only parses: no device is added and the stored load error stays untouched, unlike in
// BrontelControl_LoadDeviceText.
bool BrontelControl_ParseDeviceText(const std::string& json, BrontelDeviceSet& set, std::string* error)
{
    std::string fault;
    const bool ok = CBrontelDeviceFile::Parse(json, set, fault);
    if (error) *error = fault;
    return ok;
}

bool BrontelControl_LoadDeviceText(const std::string& json, std::string* error)
{
    BrontelDeviceSet set;
    std::string fault;
    // The && keeps a set that failed to parse from being added. Both steps report into the same
    // string, which then holds the message of the step that failed.
    const bool ok = CBrontelDeviceFile::Parse(json, set, fault) && AddSet(set, &fault);
    Sim().SetLoadError(fault);
    if (error) *error = fault;
    return ok;
}

std::string BrontelControl_LastLoadError()
{
    return Sim().LoadError();
}

// Returns the id that BrontelControl_RemoveFailure takes.
int BrontelControl_InjectFailure(const BrontelFailure& rule)
{
    return Sim().AddFailure(rule);
}

void BrontelControl_RemoveFailure(int id)
{
    Sim().RemoveFailure(id);
}

std::vector<BrontelCall> BrontelControl_Journal(const std::string& function)
{
    return Sim().Journal(function);
}

std::vector<uint8_t> BrontelControl_GetAbility(const std::string& address, uint16_t port, unsigned int ability)
{
    return Sim().GetAbilityBlock(address, port, ability);
}

// Works on the simulator's block by address and port, so no login is needed.
bool BrontelControl_SetAbility(const std::string& address, uint16_t port, unsigned int ability,
                               const std::vector<uint8_t>& block)
{
    return Sim().SetAbilityBlock(address, port, ability, block);
}

std::vector<uint8_t> BrontelControl_GetConfig(const std::string& address, uint16_t port, unsigned int command,
                                              int channel)
{
    return Sim().GetConfigBlock(address, port, command, channel);
}

bool BrontelControl_SetConfig(const std::string& address, uint16_t port, unsigned int command, int channel,
                              const std::vector<uint8_t>& block)
{
    return Sim().SetConfigBlock(address, port, command, channel, block);
}

std::vector<uint8_t> BrontelControl_GetDisplayConfig(const std::string& address, uint16_t port, unsigned int outputNo)
{
    return Sim().GetDisplayBlock(address, port, outputNo);
}

bool BrontelControl_SetDisplayConfig(const std::string& address, uint16_t port, unsigned int outputNo,
                                     const std::vector<uint8_t>& block)
{
    return Sim().SetDisplayBlock(address, port, outputNo, block);
}

std::vector<uint8_t> BrontelControl_GetJoinInfo(const std::string& address, uint16_t port)
{
    return Sim().GetJoinBlock(address, port);
}

bool BrontelControl_SetJoinInfo(const std::string& address, uint16_t port, const std::vector<uint8_t>& block)
{
    return Sim().SetJoinBlock(address, port, block);
}

std::map<int, std::vector<uint8_t>> BrontelControl_GetWindows(const std::string& address, uint16_t port, int controller)
{
    return Sim().Windows(address, port, controller);
}

unsigned int BrontelControl_ReadCommandOf(unsigned int command)
{
    // Zero means that the command has no write target, and it is then returned unchanged. A write
    // command yields the read command whose block it changes, which is the form the configuration
    // maps use as their key.
    const unsigned int read = CBrontelSimulator::WriteTarget(command);
    return read != 0 ? read : command;
}
