<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>Nickname:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Row:</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>Input Config</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>Row ranges from 1 to 16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>Column ranges from 1 to 16</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Screen Info</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>Add Screen Info</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>Modify Screen Info</translation>
    </message>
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
        <source>Row No. ranges from 1 to %1.</source>
        <translation>Row No. ranges from 1 to %1.</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>Column No. ranges from 1 to %1.</translation>
    </message>
    <message>
        <source>Failed to save the screen.</source>
        <translation>Failed to save the screen.</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>Private Domain</source>
        <translation>Private Domain</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>Port No. ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>DNS Address:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Address:</translation>
    </message>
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
        <source>Address cannot be empty.</source>
        <translation>Address cannot be empty.</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP address cannot be empty.</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>Address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>This device already exist.</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>User name cannot be empty.</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>User name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>Password cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Decoder number already achieved maximum.</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>device serial cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>Add failed(Login failed)!</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>The device you added is not a decoder device!</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>DNS address cannot be empty.</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>DNS address cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>This decoder already exist.</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>Decoder serial cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>Modify failed!</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>Modify failed(Login failed)!</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online Device</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>Decoder number already achieved maximum.</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>Add Decoder Device</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Connection Settings</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>Delete the selected decoder?</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>Login failed!</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>Decoder Parameters</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>Online Device</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>Add Decoder</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>All Expand</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>All Shrink</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>Screen Info</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>set the decoder info failed.</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>The output has been used for screen splicing.</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>the VGA0x and HDMI0x can only exist one.</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>the decoder is used.</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</translation>
    </message>
    <message>
        <source>Pindor only support one output at the same time.</source>
        <translation>Pindor only support one output at the same time.</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>Modify Decoder Output Info</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>Modify Decoder Info</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>Get Decoder Status</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>Modify Decoder Resolution Info</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>Get the decoder info failed</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>ScreenManager</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>Screen Config Frame init failed</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>Screen number already achieved maximum.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>Are you sure you want to delete selected background?</translation>
    </message>
    <message>
        <source>Failed to save the screen.</source>
        <translation>Failed to save the screen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serial No.</translation>
    </message>
</context>
<context>
    <name>QtTirox</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>return</source>
        <translation>return</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Please select a device.</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>These devices already exist.</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>This device already exist.</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>Are you sure you want to add these devices?</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>Are you sure you want to add this device?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP address cannot be empty.</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP Address not correct.</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>Subnet mask cannot be empty.</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>Subnet Mask not correct.</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>Modify network parameter failed!</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>Modify network parameter succeed.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Password cannot be empty.</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the default password?</source>
        <translation>Are you sure you want to restore the default password?</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>Restore default password succeed.</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>Restore default password failed!</translation>
    </message>
</context>
<context>
    <name>QtTiroxClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>Online Device Monitor</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Basic Info</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>Mac Address:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>Device Serial:</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>Network Info</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>Input Password to Modify Network Info:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>Comeback Default Password</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>Comeback</translation>
    </message>
    <message>
        <source>Refresh(Tirox updates every 15 seconds)</source>
        <translation>Refresh(Tirox updates every 15 seconds)</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Select Device</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>QtTiroxItemModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>Be Added</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
</context>
<context>
    <name>m_pDeviceManageDlg</name>
    <message>
        <source>DeviceManage</source>
        <translation>DeviceManage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>Remote Configuration</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>Show online devices</translation>
    </message>
</context>
</TS>
