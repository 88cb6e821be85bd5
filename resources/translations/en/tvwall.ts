<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>CDecoderResolutionCfg</name>
    <message>
        <source>Failed to save the decoder resolution.</source>
        <translation>Failed to save the decoder resolution.</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>Patrol Time:</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>Patrol Speed:</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>CPTZControlWnd</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrol</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>Preset </translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>This preset name already exist.</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>Call Preset</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>Add/Modify Preset</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Remove Preset</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>Call Pattern</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>Stop Pattern</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>Start Recording Pattern</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>Stop Recording Pattern</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>Call Patrol</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>Stop Patrol</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>Modify patrol point</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>Add patrol point</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>The total patrol path number has already achieved maximum.</translation>
    </message>
    <message>
        <source>Time cannot be empty.</source>
        <translation>Time cannot be empty.</translation>
    </message>
    <message>
        <source>Speed cannot be empty.</source>
        <translation>Speed cannot be empty.</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>Time can&apos;t be empty.</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>Speed can&apos;t be empty.</translation>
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
    <name>CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>Nick name cannot be empty.</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>Nick name cannot contain the following symbol (&apos;).</translation>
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
    <name>CTvwallStreamModelEx</name>
    <message>
        <source>Matrix Signal</source>
        <translation>Matrix Signal</translation>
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
    <message>
        <source>1x1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>Start Decoding</source>
        <translation>Start Decoding</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>Stop Decoding</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>Start Cycling</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>Pause Cycling</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>Preview Usage</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>Alarm Usage</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>Reset Screen Controller</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>These decoders have not logged in yet: %1</source>
        <translation>These decoders have not logged in yet: %1</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>Output no association resources, please reallocate resources.</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>Login Decoder failed.</translation>
    </message>
    <message>
        <source>Get Screen Controler singnals failed</source>
        <translation>Get Screen Controler singnals failed</translation>
    </message>
    <message>
        <source>The channel is not online.</source>
        <translation>The channel is not online.</translation>
    </message>
    <message>
        <source>The stream is not available.</source>
        <translation>The stream is not available.</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Start Dynamic Decode</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>Zero channel is not support.</translation>
    </message>
    <message>
        <source>No stream of the group can be cycled.</source>
        <translation>No stream of the group can be cycled.</translation>
    </message>
    <message>
        <source>The rove has been opened</source>
        <translation>The rove has been opened</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>Open the rove failed</translation>
    </message>
    <message>
        <source>The window state could not be read from the decoder.</source>
        <translation>The window state could not be read from the decoder.</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>set the decoder info failed.</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Get the decoder info failed</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>Display Control failed!</translation>
    </message>
    <message>
        <source>Show Logo failed!</source>
        <translation>Show Logo failed!</translation>
    </message>
    <message>
        <source>Hide Logo failed!</source>
        <translation>Hide Logo failed!</translation>
    </message>
    <message>
        <source>Get screen informatrion failed!</source>
        <translation>Get screen informatrion failed!</translation>
    </message>
    <message>
        <source>Modify screen informatrion failed!</source>
        <translation>Modify screen informatrion failed!</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Modify Screen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>All the child screen must be Normal screen!</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>All the child screen must have the output info!</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>All the child screen must be 1 divide!</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>BNC can&apos;t be join the screen except bnc1!</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>All the child screen must be the matrix decoder!</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>All the child screen must be the same matrix!</translation>
    </message>
    <message>
        <source>Unknow Error!</source>
        <translation>Unknow Error!</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1cannot be used as a large screen.</source>
        <translation>BNC2 has used, the decoding subsystem of BNC1cannot be used as a large screen.</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>All the child screen must be the same decoder!</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>Join Screen</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>Do you want to join the screen?</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>Output distribution channel decoding, please reconfigure output</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>Join the big screen failed</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>Insufficient number of the large screen monitor.</translation>
    </message>
    <message>
        <source>The decoder refused the command.</source>
        <translation>The decoder refused the command.</translation>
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
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>Start Decode</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>Stop Decode</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Start Cycle Decode</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Stop Cycle Decode</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Open Sound</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Close Sound</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>Decoder Status</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Update Logo</source>
        <translation>Update Logo</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>Show Logo</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>Hide Logo</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>Picture Adjust</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>Modify screen info</translation>
    </message>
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
    <name>TvwallSceneReal</name>
    <message>
        <source>The device refused to close it; it stays on the wall.</source>
        <translation>The device refused to close it; it stays on the wall.</translation>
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
</TS>
