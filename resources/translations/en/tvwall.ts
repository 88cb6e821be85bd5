<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>VistrelMainFrame</source>
        <translation>VistrelMainFrame</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Screen:</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Matrix Screen3*3</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Screen Control4*4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>default layout</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Get DecoderInfo</translation>
    </message>
</context>
<context>
    <name>CTvwallStreamModelEx</name>
    <message>
        <source>Matrix Signal</source>
        <translation>Matrix Signal</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>clear configuration</source>
        <translation>clear configuration</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>Decode State</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>Decoder Name:</translation>
    </message>
</context>
<context>
    <name>QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>Channel Number</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>Decode State</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>Decode Type</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>Packet Type</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU Load</translation>
    </message>
</context>
<context>
    <name>CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Decoder Status</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>used</source>
        <translation>used</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unknow</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>Unknown Type</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>private 264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>Standard H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>Original Stream</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>Private Type</translation>
    </message>
    <message>
        <source>TS</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>PS</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>RTP</source>
        <translation>RTP</translation>
    </message>
    <message>
        <source>Unpacketed</source>
        <translation>Unpacketed</translation>
    </message>
</context>
<context>
    <name>DlgDecoderResoluntionCfg</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>Decoder Resolution:</translation>
    </message>
</context>
<context>
    <name>CDecoderResolutionCfg</name>
    <message>
        <source>Failed to save the decoder resolution.</source>
        <translation>Failed to save the decoder resolution.</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>Video Format:</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Display Format:</source>
        <translation>Display Format:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
</context>
<context>
    <name>CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (').</source>
        <translation>Nick name cannot contain the following symbol (').</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>This nick name already exist.</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>No Error</translation>
    </message>
    <message>
        <source>Modify Output Info failed!</source>
        <translation>Modify Output Info failed!</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>Picture Adjust</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>CurrentPos:</translation>
    </message>
</context>
<context>
    <name>CScreenPicAdjust</name>
    <message>
        <source>Picture Adjust failed</source>
        <translation>Picture Adjust failed</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>UpdateLogo</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>File Path:</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>Pos:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
</context>
<context>
    <name>CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>Upload Logo</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>Open Logo File</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>Picture Files (*.bmp)</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>The file is not exist</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>Pos is not available</translation>
    </message>
    <message>
        <source>UnKnow Error</source>
        <translation>UnKnow Error</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>Update Logo Failed, please check the file!</translation>
    </message>
</context>
</TS>
