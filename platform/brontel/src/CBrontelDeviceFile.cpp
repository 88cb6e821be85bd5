/*
 * Reads a JSON description of devices into a BrontelDeviceSet and refuses it as a whole at the
 * first mistake. Read loads the file and passes its text to Parse, which picks a reader function
 * by the kind of each device. The readers wrap JSON objects in Node, which checks keys, types and
 * ranges and knows the path to name in an error. A mistake is thrown as ParseFault from any depth,
 * and Parse turns it into an error text and a false result. Results gather in a local set that is
 * handed over at the very end, so a failure leaves the caller an empty set.
 */
#include "CBrontelDeviceFile.h"

#include "CBrontelBlockBuilder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

// Carries the finished error text from any depth of the readers up to Parse, which is the one
// place that catches it. Code that calls the readers from elsewhere has to catch it as well.
struct ParseFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One JSON object with the path that leads to it, for error texts.
class Node {
public:
    // Checks the keys at once, so a misspelt key is reported before any value is read and cannot
    // pass silently as a missing one. Whoever reads a new key from a Node must also add it to the
    // set given here.
    Node(const QJsonObject& object, std::string path, std::set<QString> keys)
        : m_object(object), m_path(std::move(path)), m_keys(std::move(keys))
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it)
            if (m_keys.count(it.key()) == 0) Fail(it.key(), "unknown key");
    }

    // Never returns, which lets the getters below go on after a failed test without an else.
    [[noreturn]] void Fail(const QString& key, const std::string& text) const
    {
        throw ParseFault(At(key) + ": " + text);
    }

    // Joins the path with a dot, so key "port" of the first device reads "devices[0].port".
    std::string At(const QString& key) const { return m_path + "." + key.toStdString(); }

    // A key with the value null counts as present. It therefore ends in a type error in the
    // getters below and does not give the fallback.
    bool Has(const QString& key) const { return m_object.contains(key); }
    QJsonValue Value(const QString& key) const { return m_object.value(key); }

    // The fallback is returned without a range check, so a caller can pass one outside low..high
    // to tell a missing key from every value the file may state.
    long long Int(const QString& key, long long low, long long high, long long fallback, bool required = false) const
    {
        if (!Has(key)) {
            if (required) Fail(key, "missing");
            return fallback;
        }
        return ToInt(Value(key), At(key), low, high);
    }

    bool Bool(const QString& key, bool fallback) const
    {
        if (!Has(key)) return fallback;
        if (!Value(key).isBool()) Fail(key, "expected true or false");
        return Value(key).toBool();
    }

    // `required` asks only for the key to be there: an empty text passes, and a caller that needs
    // contents must test for them. A missing optional text also comes back empty, so the two cases
    // look alike to the caller.
    std::string Text(const QString& key, bool required = false) const
    {
        if (!Has(key)) {
            if (required) Fail(key, "missing");
            return std::string();
        }
        if (!Value(key).isString()) Fail(key, "expected a text");
        return Value(key).toString().toStdString();
    }

    // A missing list and an empty one give the same result, so callers can loop without asking Has
    // first.
    QJsonArray Array(const QString& key) const
    {
        if (!Has(key)) return QJsonArray();
        if (!Value(key).isArray()) Fail(key, "expected a list");
        return Value(key).toArray();
    }

    QJsonObject Object(const QString& key) const
    {
        if (!Has(key)) return QJsonObject();
        if (!Value(key).isObject()) Fail(key, "expected an object");
        return Value(key).toObject();
    }

    // Every element is checked by itself and named with its index, so an error points at
    // "divisions[2]" rather than at the list.
    std::vector<int> Ints(const QString& key, long long low, long long high) const
    {
        std::vector<int> out;
        const QJsonArray list = Array(key);
        for (int i = 0; i < list.size(); ++i)
            out.push_back(static_cast<int>(ToInt(list[i], At(key) + "[" + std::to_string(i) + "]", low, high)));
        return out;
    }

    std::vector<uint32_t> Formats(const QString& key) const
    {
        std::vector<uint32_t> out;
        const QJsonArray list = Array(key);
        for (int i = 0; i < list.size(); ++i)
            out.push_back(ToFormat(list[i], At(key) + "[" + std::to_string(i) + "]"));
        return out;
    }

    // A missing key gives 0, the same value as a stated code of 0.
    uint32_t Format(const QString& key) const { return Has(key) ? ToFormat(Value(key), At(key)) : 0; }

    // JSON has one number type, which Qt hands over as a double. A value equal to its floor is
    // whole, so 7.0 passes as 7 and 7.5 is refused. The range test comes before the cast because
    // casting a double that does not fit the integer type is undefined.
    static long long ToInt(const QJsonValue& value, const std::string& where, long long low, long long high)
    {
        if (!value.isDouble()) throw ParseFault(where + ": expected a whole number");
        const double number = value.toDouble();
        if (std::floor(number) != number) throw ParseFault(where + ": expected a whole number");
        if (number < static_cast<double>(low) || number > static_cast<double>(high))
            throw ParseFault(where + ": must be within " + std::to_string(low) + ".." + std::to_string(high));
        return static_cast<long long>(number);
    }

    // A display-format code: a number, or "WIDTHxHEIGHT@RATE" with an "i" after the height for interlaced modes.
    static uint32_t ToFormat(const QJsonValue& value, const std::string& where)
    {
        // A number is taken as a finished code and only has to fit 32 bits; no check of its parts
        // is made.
        if (value.isDouble()) return static_cast<uint32_t>(ToInt(value, where, 0, 0xFFFFFFFFLL));
        // Static, so the expression is compiled once and shared by later calls. For
        // "1920x1080i@50" the groups are 1920, 1080, "i" and 50; without the "i" the third group
        // is empty and the mode is progressive.
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})x(\\d{1,4})(i?)@(\\d{1,3})$"));
        const QRegularExpressionMatch match = pattern.match(value.toString());
        if (!value.isString() || !match.hasMatch())
            throw ParseFault(where + ": expected a format code or a text like \"1920x1080@60\"");
        const int rate = match.captured(4).toInt();
        // The expression lets three digits through, up to 999, so the limit on the rate needs this
        // test of its own.
        if (rate > 127) throw ParseFault(where + ": refresh rate above 127");
        return CBrontelBlockBuilder::DisplayFormat(match.captured(1).toInt(), match.captured(2).toInt(), rate,
                                                   !match.captured(3).isEmpty());
    }

private:
    QJsonObject m_object;
    std::string m_path;
    std::set<QString> m_keys;
};

// `where` is the path of the list without an index, which is added here for the error text. The
// index must be within the list.
QJsonObject ObjectAt(const QJsonArray& list, int i, const std::string& where)
{
    if (!list[i].isObject()) throw ParseFault(where + "[" + std::to_string(i) + "]: expected an object");
    return list[i].toObject();
}

// Fills the part that all device kinds share. Address, user and password must be stated, the port
// falls back to 8000 and a device is online unless the file says otherwise.
void ReadDevice(const Node& node, BrontelDeviceDesc& desc, bool typeRequired)
{
    desc.address = node.Text("address", true);
    desc.port = static_cast<uint16_t>(node.Int("port", 1, 65535, 8000));
    desc.user = node.Text("user", true);
    desc.password = node.Text("password", true);
    desc.serial = node.Text("serial");
    desc.name = node.Text("name");
    // Decoders must state their type. For the other kinds the key may be left out and the type is
    // then 0.
    desc.deviceType = static_cast<uint16_t>(node.Int("deviceType", 0, 65535, 0, typeRequired));
    desc.online = node.Bool("online", true);
}

// The keys ReadDevice reads, and "kind", which Parse reads itself. A key added to ReadDevice must
// be added here too, or Node refuses it as unknown.
const std::set<QString> kDeviceKeys = {"kind",   "address", "port",       "user",  "password",
                                       "serial", "name",    "deviceType", "online"};

// Takes its argument by value, so the shared keys are merged into a copy and kDeviceKeys stays as
// it is.
std::set<QString> With(std::set<QString> keys)
{
    keys.insert(kDeviceKeys.begin(), kDeviceKeys.end());
    return keys;
}

BrontelBigScreenDesc ReadBigScreen(const Node& node)
{
    BrontelBigScreenDesc big;
    big.number = static_cast<int>(node.Int("number", 0, 255, 0, true));
    big.useFlag = static_cast<int>(node.Int("useFlag", 0, 255, 1));
    big.rows = static_cast<int>(node.Int("rows", 0, 255, 0));
    big.columns = static_cast<int>(node.Int("columns", 0, 255, 0));
    big.mainSource = static_cast<int>(node.Int("mainSource", 0, 255, 1));
    big.mainOutputNo = static_cast<int>(node.Int("mainOutput", 0, 255, 0));
    big.videoFormat = static_cast<int>(node.Int("videoFormat", 0, 255, 0));
    big.displayFormat = node.Format("displayFormat");
    const QJsonArray cells = node.Array("cells");
    for (int i = 0; i < cells.size(); ++i) {
        Node cell(ObjectAt(cells, i, node.At("cells")), node.At("cells") + "[" + std::to_string(i) + "]",
                  {"position", "slot", "output"});
        BrontelBigScreenCellDesc desc;
        // Positions fall back to the order in the list, counted from 1: the third cell without a
        // position gets 3. The file may still state 0.
        desc.position = static_cast<int>(cell.Int("position", 0, 255, i + 1));
        desc.slot = static_cast<int>(cell.Int("slot", 0, 255, 0));
        desc.outputNo = static_cast<int>(cell.Int("output", 0, 255, 0));
        big.cells.push_back(desc);
    }
    return big;
}

// The list has different names in the two kinds that use it, "joined" for a decoder and
// "bigScreens" for a matrix, so the key comes from the caller.
std::vector<BrontelBigScreenDesc> ReadBigScreens(const Node& node, const QString& key)
{
    std::vector<BrontelBigScreenDesc> out;
    const QJsonArray list = node.Array(key);
    for (int i = 0; i < list.size(); ++i) {
        Node big(ObjectAt(list, i, node.At(key)), node.At(key) + "[" + std::to_string(i) + "]",
                 {"number", "useFlag", "rows", "columns", "mainSource", "mainOutput", "videoFormat", "displayFormat",
                  "cells"});
        out.push_back(ReadBigScreen(big));
    }
    return out;
}

// Bytes as hexadecimal text, two digits each; blanks between them are allowed.
std::vector<uint8_t> ReadHex(const Node& node, const QString& key)
{
    // The key must be present, but an empty text is accepted and gives no bytes.
    const std::string text = node.Text(key, true);
    std::vector<uint8_t> bytes;
    // The first digit of a pair while its second is awaited, or -1 between pairs. For "1F 0a" the
    // 1 is held until F makes 1 * 16 + 15 = 31; the blank finds nothing held, and 0 with a makes
    // 10.
    int high = -1;
    for (char c : text) {
        if (c == ' ') {
            // A blank may stand between bytes but not inside one: "0 1" is refused instead of
            // being read as 01. Other white space, such as a tab, fails the digit test below.
            if (high >= 0) node.Fail(key, "expected two hexadecimal digits per byte");
            continue;
        }
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) node.Fail(key, "expected hexadecimal digits");
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    // Catches an odd number of digits, where the last one has no partner.
    if (high >= 0) node.Fail(key, "expected two hexadecimal digits per byte");
    return bytes;
}

// `entries` is the number of IP alarm slots, so the index runs to entries - 1. Two alarms with one
// index are not noticed here; CBrontelConfigBlocks::Validate refuses them.
std::vector<BrontelIpAlarmDesc> ReadIpAlarms(const Node& node, const QString& key, long long entries)
{
    std::vector<BrontelIpAlarmDesc> out;
    const QJsonArray list = node.Array(key);
    for (int i = 0; i < list.size(); ++i) {
        Node alarm(ObjectAt(list, i, node.At(key)), node.At(key) + "[" + std::to_string(i) + "]",
                   {"index", "device", "number"});
        BrontelIpAlarmDesc one;
        one.index = static_cast<int>(alarm.Int("index", 0, entries - 1, 0, true));
        one.device = static_cast<int>(alarm.Int("device", 1, 32, 1));
        one.number = static_cast<int>(alarm.Int("number", 0, 255, 1));
        out.push_back(one);
    }
    return out;
}

// The remote configuration a decoder or a screen server answers with.
void ReadRemoteConfig(const Node& node, BrontelDeviceDesc& desc)
{
    // Without the key the description keeps the values it was created with. An empty object
    // instead sets the alarm counts to 0 and leaves the lists empty.
    if (!node.Has("remoteConfig")) return;
    Node config(node.Object("remoteConfig"), node.At("remoteConfig"),
                {"alarmInputs", "alarmOutputs", "ipAlarmInputs", "ipAlarmOutputs", "blocks"});
    BrontelRemoteConfigDesc& out = desc.remoteConfig;
    out.alarmInputs = static_cast<int>(config.Int("alarmInputs", 0, BRONTEL_ANALOG_ALARMS, 0));
    out.alarmOutputs = static_cast<int>(config.Int("alarmOutputs", 0, BRONTEL_ANALOG_ALARMS, 0));
    out.ipAlarmInputs = ReadIpAlarms(config, "ipAlarmInputs", BRONTEL_MAX_ALARMIN - BRONTEL_ANALOG_ALARMS);
    out.ipAlarmOutputs = ReadIpAlarms(config, "ipAlarmOutputs", BRONTEL_MAX_ALARMOUT - BRONTEL_ANALOG_ALARMS);
    const QJsonArray blocks = config.Array("blocks");
    // An entry takes one of two forms, told apart by "call": with it the entry is a call's block
    // at an argument, without it a command's block at a channel. Keys of the other form are
    // refused rather than ignored. Whether the command or call exists and the bytes fit its block
    // is left to CBrontelConfigBlocks::Validate.
    for (int i = 0; i < blocks.size(); ++i) {
        Node block(ObjectAt(blocks, i, config.At("blocks")), config.At("blocks") + "[" + std::to_string(i) + "]",
                   {"command", "channel", "call", "argument", "offset", "hex"});
        if (block.Has("call")) {
            // The block of a read call of its own, at its argument.
            if (block.Has("command")) block.Fail("call", "either a command or a call");
            if (block.Has("channel")) block.Fail("channel", "only with a command");
            BrontelCallBlockDesc one;
            one.call = block.Text("call", true);
            // Text lets an empty value through, so the name is tested here.
            if (one.call.empty()) block.Fail("call", "expected the name of a read call");
            one.argument = static_cast<uint32_t>(block.Int("argument", 0, 0xFFFFFFFFLL, 0));
            one.offset = static_cast<size_t>(block.Int("offset", 0, 65535, 0));
            one.bytes = ReadHex(block, "hex");
            out.callBlocks.push_back(one);
            continue;
        }
        if (block.Has("argument")) block.Fail("argument", "only with a call");
        BrontelConfigBlockDesc one;
        one.command = static_cast<unsigned int>(block.Int("command", 0, 65535, 0, true));
        // The fallback -1 is the channel of the blocks a device has once. Blocks the command table
        // keeps elsewhere, such as command 1062 at channel 0 or 1102 at channel 1, need their
        // channel stated, or Validate refuses them.
        one.channel = static_cast<int>(block.Int("channel", -1, 255, -1));
        one.offset = static_cast<size_t>(block.Int("offset", 0, 65535, 0));
        one.bytes = ReadHex(block, "hex");
        out.blocks.push_back(one);
    }
}

// Reads the shared part first, then the remote configuration, then what belongs to decoders alone.
// Missing sections leave the members of a fresh BrontelDecoderDesc as they are.
BrontelDecoderDesc ReadDecoder(const Node& node)
{
    BrontelDecoderDesc desc;
    ReadDevice(node, desc, true);
    ReadRemoteConfig(node, desc);
    desc.decodeChannels = static_cast<int>(node.Int("decodeChannels", 0, 255, 0));
    desc.firstChannel = static_cast<int>(node.Int("firstChannel", 0, 255, 1));
    // Asked with Has because a missing list would read as empty and wipe the default divisions. A
    // list that is stated but empty does replace them.
    if (node.Has("divisions")) desc.divisions = node.Ints("divisions", 0, 255);
    desc.boardBase = static_cast<int>(node.Int("boardBase", 0, 255, 1));

    if (node.Has("outputs")) {
        Node outputs(node.Object("outputs"), node.At("outputs"), {"vga", "bnc", "hdmi", "dvi"});
        // Pairs each key with the member it fills, so one loop serves every kind of output. The
        // pointers lead into `desc`, which outlives the loop. A new kind needs a row here and its
        // key in the set above.
        const std::pair<QString, BrontelOutputKind*> kinds[] = {
            {"vga", &desc.vga}, {"bnc", &desc.bnc}, {"hdmi", &desc.hdmi}, {"dvi", &desc.dvi}};
        for (const auto& kind : kinds) {
            // An output kind that is not named keeps its default, whereas one that is named but
            // lacks "count" gets 0 outputs.
            if (!outputs.Has(kind.first)) continue;
            Node one(outputs.Object(kind.first), outputs.At(kind.first), {"count", "first", "formats"});
            kind.second->count = static_cast<int>(one.Int("count", 0, 255, 0));
            kind.second->firstNo = static_cast<int>(one.Int("first", 0, 255, 0));
            kind.second->formats = one.Formats("formats");
        }
    }
    if (node.Has("bigScreens")) {
        Node big(node.Object("bigScreens"), node.At("bigScreens"), {"count", "first", "joined"});
        // "count" and "first" are independent of the "joined" list; the number of entries there is
        // not compared with them.
        desc.joinableBigScreens = static_cast<int>(big.Int("count", 0, 255, 0));
        desc.firstBigScreen = static_cast<int>(big.Int("first", 0, 255, 1));
        desc.bigScreens = ReadBigScreens(big, "joined");
    }
    const QJsonArray boards = node.Array("boards");
    for (int i = 0; i < boards.size(); ++i) {
        Node board(ObjectAt(boards, i, node.At("boards")), node.At("boards") + "[" + std::to_string(i) + "]",
                   {"kind", "channels", "outputs", "outputOffset", "channelOffset", "vgaFormats", "hdmiFormats",
                    "dviFormats", "ypbprFormats", "typeFlags"});
        BrontelBoardDesc one;
        one.kind = static_cast<int>(board.Int("kind", 0, 2, 0));
        one.channels = static_cast<int>(board.Int("channels", 0, 255, 0));
        one.outputs = static_cast<int>(board.Int("outputs", 0, 255, 0));
        // The fallback -1 lies outside the allowed 0..255, so a missing offset stays distinct from
        // a stated 0. The same holds for the channel offset.
        one.outputOffset = static_cast<int>(board.Int("outputOffset", 0, 255, -1));
        one.channelOffset = static_cast<int>(board.Int("channelOffset", 0, 255, -1));
        one.vgaFormats = board.Formats("vgaFormats");
        one.hdmiFormats = board.Formats("hdmiFormats");
        one.dviFormats = board.Formats("dviFormats");
        one.ypbprFormats = board.Formats("ypbprFormats");
        one.typeFlags = board.Ints("typeFlags", 0, 7);
        desc.boards.push_back(one);
    }
    return desc;
}

// Like the decoder's reader, but the type may be left out and there is no remote configuration:
// Parse does not allow that key for a matrix.
BrontelMatrixDesc ReadMatrix(const Node& node)
{
    BrontelMatrixDesc desc;
    ReadDevice(node, desc, false);
    desc.screenCount = static_cast<int>(node.Int("screenCount", 0, 255, 0));
    desc.abilityByte17 = static_cast<int>(node.Int("abilityByte17", 0, 255, 0));
    desc.signalCount = static_cast<int>(node.Int("signalCount", 0, 255, 0));
    desc.reserveResources = static_cast<int>(node.Int("reserveResources", 0, 255, 0));
    const QJsonArray boards = node.Array("boards");
    for (int i = 0; i < boards.size(); ++i) {
        const std::string where = node.At("boards") + "[" + std::to_string(i) + "]";
        Node board(ObjectAt(boards, i, node.At("boards")), where,
                   {"slot", "channels", "firstChannel", "vga", "bnc", "hdmi", "dvi", "trunk", "bigScreen", "joins"});
        BrontelMatrixBoardDesc one;
        one.slot = static_cast<int>(board.Int("slot", 0, 255, 0, true));
        one.channels = static_cast<int>(board.Int("channels", 0, 255, 4));
        one.firstChannel = static_cast<int>(board.Int("firstChannel", 0, 255, 1));
        one.vga = board.Bool("vga", false);
        // BNC is the one output kind assumed present when the key is missing; the others have to
        // be switched on in the file.
        one.bnc = board.Bool("bnc", true);
        one.hdmi = board.Bool("hdmi", false);
        one.dvi = board.Bool("dvi", false);
        one.trunk = board.Bool("trunk", false);
        one.bigScreen = board.Bool("bigScreen", false);
        const QJsonArray joins = board.Array("joins");
        for (int j = 0; j < joins.size(); ++j) {
            Node join(ObjectAt(joins, j, board.At("joins")), board.At("joins") + "[" + std::to_string(j) + "]",
                      {"joined", "slot", "output", "window"});
            BrontelMatrixJoinDesc record;
            record.joined = static_cast<int>(join.Int("joined", 0, 255, 1));
            // A join without a slot belongs to its own board's slot, so `one.slot` has to be read
            // before the joins.
            record.slot = static_cast<int>(join.Int("slot", 0, 255, one.slot));
            record.outputNo = static_cast<int>(join.Int("output", 0, 255, 0));
            record.window = static_cast<int>(join.Int("window", 0, 255, 0));
            one.joins.push_back(record);
        }
        desc.boards.push_back(one);
    }
    // In a matrix the list stands directly under the device, while a decoder has it as "joined"
    // inside its "bigScreens" object.
    desc.bigScreens = ReadBigScreens(node, "bigScreens");
    return desc;
}

// Shares ReadDevice and ReadRemoteConfig with the decoder, then reads the serial ports and the
// screen controllers with their signals.
BrontelScreenServerDesc ReadScreenServer(const Node& node)
{
    BrontelScreenServerDesc desc;
    ReadDevice(node, desc, false);
    ReadRemoteConfig(node, desc);
    desc.comPorts = static_cast<int>(node.Int("comPorts", 0, 255, 0));
    desc.serialPorts = node.Ints("serialPorts", 0, 255);
    const QJsonArray controllers = node.Array("controllers");
    for (int i = 0; i < controllers.size(); ++i) {
        const std::string where = node.At("controllers") + "[" + std::to_string(i) + "]";
        Node ctrl(ObjectAt(controllers, i, node.At("controllers")), where,
                  {"number", "type", "name", "port", "serialFlag", "signalBases", "rows", "columns", "outputType",
                   "displayFormat", "baudRate", "dataBits", "stopBits", "parity", "signals"});
        BrontelScreenCtrlDesc one;
        // The number must be stated and has a narrower range than the other byte values here, 0 to
        // 15.
        one.number = static_cast<int>(ctrl.Int("number", 0, 15, 0, true));
        one.type = static_cast<int>(ctrl.Int("type", 0, 255, 1));
        one.name = ctrl.Text("name");
        one.portNo = static_cast<int>(ctrl.Int("port", 0, 255, 1));
        one.serialFlag = static_cast<int>(ctrl.Int("serialFlag", 0, 255, 0));
        const std::vector<int> bases = ctrl.Ints("signalBases", 0, 255);
        // The copy below writes by index without a check of its own, so a longer list must be
        // refused first. A shorter one fills the leading bases and leaves the rest at their
        // defaults.
        if (bases.size() > 3) ctrl.Fail("signalBases", "at most 3 values");
        for (size_t b = 0; b < bases.size(); ++b)
            one.signalBases[b] = bases[b];
        one.rows = static_cast<int>(ctrl.Int("rows", 0, 255, 1));
        one.columns = static_cast<int>(ctrl.Int("columns", 0, 255, 1));
        one.outputType = static_cast<int>(ctrl.Int("outputType", 0, 255, 0));
        one.displayFormat = ctrl.Format("displayFormat");
        // Goes through long long because the upper limit, the full range of 32 unsigned bits, does
        // not fit an int.
        one.baudRate = static_cast<uint32_t>(ctrl.Int("baudRate", 0, 0xFFFFFFFFLL, 0));
        one.dataBits = static_cast<int>(ctrl.Int("dataBits", 0, 255, 0));
        one.stopBits = static_cast<int>(ctrl.Int("stopBits", 0, 255, 0));
        one.parity = static_cast<int>(ctrl.Int("parity", 0, 255, 0));
        const QJsonArray signalList = ctrl.Array("signals");
        for (int s = 0; s < signalList.size(); ++s) {
            Node signal(ObjectAt(signalList, s, ctrl.At("signals")), ctrl.At("signals") + "[" + std::to_string(s) + "]",
                        {"type", "number", "name"});
            BrontelSignalDesc source;
            source.type = static_cast<int>(signal.Int("type", 0, 255, 1));
            // A signal has to state its number, which may go up to 65535, while type falls back to
            // 1 and the name may be missing.
            source.number = static_cast<int>(signal.Int("number", 0, 65535, 0, true));
            source.name = signal.Text("name");
            one.sources.push_back(source);
        }
        desc.controllers.push_back(one);
    }
    return desc;
}

}  // namespace

// Returns true with `set` filled and `error` empty, or false with `set` empty and `error` naming
// the problem. What the caller had in `set` is lost either way.
bool CBrontelDeviceFile::Parse(const std::string& json, BrontelDeviceSet& set, std::string& error)
{
    set = BrontelDeviceSet();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = "not valid JSON at offset " + std::to_string(parseError.offset) + ": " +
                parseError.errorString().toStdString();
        return false;
    }
    if (!document.isObject()) {
        error = "the file must hold one JSON object";
        return false;
    }
    // Devices read before a mistake end up only in this local set and vanish with it.
    BrontelDeviceSet read;
    try {
        // "comment" is allowed so that a file can carry a note, but its value is not read and may
        // be of any type.
        Node root(document.object(), "file", {"comment", "devices", "ipServer"});
        const QJsonArray devices = root.Array("devices");
        for (int i = 0; i < devices.size(); ++i) {
            const std::string where = "devices[" + std::to_string(i) + "]";
            const QJsonObject object = ObjectAt(devices, i, "devices");
            // The kind is read from the bare object because it decides which keys Node may accept.
            // If it is missing or not a text, the result is empty, matches no kind and ends in the
            // error below.
            const QString kind = object.value("kind").toString();
            if (kind == "decoder") {
                // The keys listed here have to match what ReadDecoder and ReadRemoteConfig read;
                // With adds the shared ones. The same goes for the other two kinds.
                read.decoders.push_back(ReadDecoder(Node(object, where,
                                                         With({"decodeChannels", "firstChannel", "outputs", "divisions",
                                                               "bigScreens", "boards", "boardBase", "remoteConfig"}))));
            } else if (kind == "matrix") {
                read.matrices.push_back(ReadMatrix(Node(object, where,
                                                        With({"screenCount", "abilityByte17", "signalCount",
                                                              "reserveResources", "boards", "bigScreens"}))));
            } else if (kind == "screenServer") {
                read.screenServers.push_back(ReadScreenServer(
                    Node(object, where, With({"comPorts", "serialPorts", "controllers", "remoteConfig"}))));
            } else {
                throw ParseFault(where + ".kind: expected \"decoder\", \"matrix\" or \"screenServer\"");
            }
        }
        const QJsonArray entries = root.Array("ipServer");
        for (int i = 0; i < entries.size(); ++i) {
            Node entry(ObjectAt(entries, i, "ipServer"), "ipServer[" + std::to_string(i) + "]",
                       {"server", "port", "serial", "name", "address"});
            BrontelIpServerEntry one;
            one.server = entry.Text("server", true);
            one.port = static_cast<uint16_t>(entry.Int("port", 1, 65535, BRONTEL_IPSERVER_PORT));
            one.serial = entry.Text("serial");
            one.name = entry.Text("name");
            one.address = entry.Text("address", true);
            // An entry can be found by serial or by name, so one of the two may be empty but not
            // both.
            if (one.serial.empty() && one.name.empty()) entry.Fail("serial", "a serial or a name is needed");
            read.ipServer.push_back(one);
        }
    } catch (const ParseFault& fault) {
        // Only faults of the description are turned into a result. Other exceptions, such as
        // running out of memory, pass on to the caller, who then finds `set` empty.
        error = fault.what();
        return false;
    }
    // Reached only when everything has been read, which is what keeps a half-read description away
    // from the caller.
    set = std::move(read);
    error.clear();
    return true;
}

bool CBrontelDeviceFile::Read(const std::string& path, BrontelDeviceSet& set, std::string& error)
{
    // Parse clears the set as well, but a file that cannot be opened or is too large returns
    // before Parse runs.
    set = BrontelDeviceSet();
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": cannot be opened: " + file.errorString().toStdString();
        return false;
    }
    // Tested before reading, so an oversized file is not loaded into memory first. A file of
    // exactly kMaxFileSize bytes is still accepted.
    if (file.size() > kMaxFileSize) {
        error = path + ": larger than " + std::to_string(kMaxFileSize) + " bytes";
        return false;
    }
    const QByteArray data = file.readAll();
    if (!Parse(data.toStdString(), set, error)) {
        // Parse knows only the text, so the path is put in front here. A fault then reads as path,
        // place in the JSON and reason.
        error = path + ": " + error;
        return false;
    }
    return true;
}
