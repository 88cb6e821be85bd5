<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAlarmAction</name>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analog AlarmOut </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP AlarmOut </translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
    </message>
</context>
<context>
    <name>CDDNSSettings</name>
    <message>
        <source>IP Server</source>
        <translation>IP Server</translation>
    </message>
    <message>
        <source>Dyndns</source>
        <translation>Dyndns</translation>
    </message>
    <message>
        <source>PeanutHull</source>
        <translation>PeanutHull</translation>
    </message>
    <message>
        <source>No-IP</source>
        <translation>No-IP</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Server name cannot be empty.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Server name cannot contain the following symbol (&apos;).</translation>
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
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>Domain name cannot be empty.</source>
        <translation>Domain name cannot be empty.</translation>
    </message>
    <message>
        <source>Domain name cannot contain the following symbol (&apos;).</source>
        <translation>Domain name cannot contain the following symbol (&apos;).</translation>
    </message>
</context>
<context>
    <name>CDecoderConfig</name>
    <message>
        <source>Day Template</source>
        <translation>Day Template</translation>
    </message>
    <message>
        <source>Business Day</source>
        <translation>Business Day</translation>
    </message>
    <message>
        <source>Template01</source>
        <translation>Template01</translation>
    </message>
    <message>
        <source>Template02</source>
        <translation>Template02</translation>
    </message>
    <message>
        <source>Template03</source>
        <translation>Template03</translation>
    </message>
    <message>
        <source>Template04</source>
        <translation>Template04</translation>
    </message>
    <message>
        <source>Template05</source>
        <translation>Template05</translation>
    </message>
    <message>
        <source>Template06</source>
        <translation>Template06</translation>
    </message>
    <message>
        <source>Template07</source>
        <translation>Template07</translation>
    </message>
    <message>
        <source>Template08</source>
        <translation>Template08</translation>
    </message>
    <message>
        <source>Template09</source>
        <translation>Template09</translation>
    </message>
    <message>
        <source>Off Line</source>
        <translation>Off Line</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Alarm In Action Settings</source>
        <translation>Alarm In Action Settings</translation>
    </message>
    <message>
        <source>Analog AlarmOut </source>
        <translation>Analog AlarmOut </translation>
    </message>
    <message>
        <source>IP AlarmOut </source>
        <translation>IP AlarmOut </translation>
    </message>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>Device No. ranges from 1 to 255.</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M Half-Dup</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M Full-Dup</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M Half-Dup</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M Full-Dup</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M Auto</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M Full-Dup</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>Device port ranges from 2000 to 65535.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10m</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP Address</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> Physical Address</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>By Time</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>By Type and Time</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>Operation time</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>Major Type</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>Minor Type</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>Remote Operator</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>Local Operator</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>Remote Host Address</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>Transparent Channel</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>Open Upgrade File</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>Upgrade Files</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>Display device information, </translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>including device type, channel number, etc.</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>Configure general parameters of device </translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>(e.g., device name, device number, etc.).</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>Configure network parameters </translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>(e.g., IP address, port, etc.).</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>Configure alarm input/output parameters </translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>Add, modify and delete the user.</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>Assign operating permission to each user.</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>Configure the device exception triggered actions for each exception type.</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>Search and view logs.</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>Configure other parameters. </translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>The parameters of this page could not be read from the device; they cannot be changed.</source>
        <translation>The parameters of this page could not be read from the device; they cannot be changed.</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>Save failed, Reason:User ID is error.</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>Failed to save decoder, Reason:No privilege.</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (&apos;).</source>
        <translation>Device name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>Device No. ranges is 1-255.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>Device port ranges is 2000-65535.</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>Subnet mask address is not correct.</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>Default gateway is not correct.</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (&apos;).</source>
        <translation>Alarm name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>General </source>
        <translation>General </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Network </translation>
    </message>
    <message>
        <source>NTP </source>
        <translation>NTP </translation>
    </message>
    <message>
        <source>DDNS </source>
        <translation>DDNS </translation>
    </message>
    <message>
        <source>Alarm In </source>
        <translation>Alarm In </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>Alarm Out </translation>
    </message>
    <message>
        <source>User </source>
        <translation>User </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>Exception </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>Other </translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>Save successful.</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>Save failed! Error item:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>Save successful. The parameters will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>Reboot failed!</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>Reboot successful.</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>Do you want to save the modified settings?</translation>
    </message>
    <message>
        <source>NTP Settings</source>
        <translation>NTP Settings</translation>
    </message>
    <message>
        <source>DDNS Settings</source>
        <translation>DDNS Settings</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>User number already achieved maximum.</source>
        <translation>User number already achieved maximum.</translation>
    </message>
    <message>
        <source>User Parameters</source>
        <translation>User Parameters</translation>
    </message>
    <message>
        <source>Can not delete administrator.</source>
        <translation>Can not delete administrator.</translation>
    </message>
    <message>
        <source>Can not delete the current login user.</source>
        <translation>Can not delete the current login user.</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this user?</source>
        <translation>Are you sure you want to delete this user?</translation>
    </message>
    <message>
        <source>The start time should be earlier than end time.</source>
        <translation>The start time should be earlier than end time.</translation>
    </message>
    <message>
        <source>No query log privilege.</source>
        <translation>No query log privilege.</translation>
    </message>
    <message>
        <source>Search failed</source>
        <translation>Search failed</translation>
    </message>
    <message>
        <source>No log found!</source>
        <translation>No log found!</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Motion Detection Starts</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Motion Detection Stops</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Video Tampering Starts</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Video Tampering Stops</translation>
    </message>
    <message>
        <source>Signal Lost</source>
        <translation>Signal Lost</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD Full</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD Fault</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD Lost</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Record Fault</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC Link Disconnect</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Video Input Exception</translation>
    </message>
    <message>
        <source>IP camera has duplicated IP address</source>
        <translation>IP camera has duplicated IP address</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Turn Off</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Illegal Shutdown</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Local Reboot Device</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Local Login</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Local Logout</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Local Settings</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Local Playback by File</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Local Playback by Time</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Local Start Recording</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Local Stop Recording</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Local Preview</translation>
    </message>
    <message>
        <source>Local Time Configuration</source>
        <translation>Local Time Configuration</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Local Export Recording Files</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Local Formating HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Local Export Config File</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Local Import Config File</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Local Backup File</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Local Lock Recording Files</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Local Unlock Recording Files</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Manually Clear and Trigger Alarm Locally</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Local Add IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Local Delete IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Local Configure IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Local Start Backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Local Stop Backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Local Backup Start Time</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Local Backup End Time</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Add Local Net Disk</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Delete Local Net Disk</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configure Local Net Disk</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Remote Login</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Remote Logout</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Stop Start Recording</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Establish Transparent Channel</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Disconnect Transparent Channel</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Get Parameters Remotely</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Set Parameters Remotely</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Get Status Remotely</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Arm Software Remotely</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disarm Software Remotely</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Remote Reboot</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Voice Talking Starts</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Voice Talking Ends</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Remote Upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Playback by File Remotely</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Playback by Time Remotely</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ Control Remotely</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Remote Format HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Remote Shutdown</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Remote Lock File</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Remote Unlock File</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Remote Export Config File</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Remote Import Config File</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export Recording Files Remotely</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Remote Manual Alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Remote Add IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Remote Delete IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Remote Configure IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligent LIB Restart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Add Net Disk Remotely</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Delete Net Disk Remotely</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configure Net Disk Remotely</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD Information</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART Information</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Recording Timeout</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Device Connect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Device Disconnect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Network HDD Information</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Raid Information</translation>
    </message>
    <message>
        <source>Please select an upgrade file.</source>
        <translation>Please select an upgrade file.</translation>
    </message>
    <message>
        <source>The upgrade file does not exist or is empty.</source>
        <translation>The upgrade file does not exist or is empty.</translation>
    </message>
    <message>
        <source>The file path is too long.</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>Upgrade Decoder</source>
        <translation>Upgrade Decoder</translation>
    </message>
    <message>
        <source>The firmware of the decoder will be replaced by the file &quot;%1&quot;. Continue?</source>
        <translation>The firmware of the decoder will be replaced by the file &quot;%1&quot;. Continue?</translation>
    </message>
    <message>
        <source>No privilege to upgrade decoder.</source>
        <translation>No privilege to upgrade decoder.</translation>
    </message>
    <message>
        <source>Decoder upgrade failed!</source>
        <translation>Decoder upgrade failed!</translation>
    </message>
    <message>
        <source>Upgrade is successful. This will take effect after rebooting device, reboot now?</source>
        <translation>Upgrade is successful. This will take effect after rebooting device, reboot now?</translation>
    </message>
    <message>
        <source>Upgrade failed!</source>
        <translation>Upgrade failed!</translation>
    </message>
    <message>
        <source>Network is broken, unknown status.</source>
        <translation>Network is broken, unknown status.</translation>
    </message>
    <message>
        <source>Document language upgrade version does not match.</source>
        <translation>Document language upgrade version does not match.</translation>
    </message>
    <message>
        <source>The decoder is being upgraded. Do you want to keep waiting for the upgrade to end?</source>
        <translation>The decoder is being upgraded. Do you want to keep waiting for the upgrade to end?</translation>
    </message>
    <message>
        <source>Reboot Decoder</source>
        <translation>Reboot Decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot decoder?</source>
        <translation>Are you sure you want to reboot decoder?</translation>
    </message>
    <message>
        <source>No reboot decoder privilege.</source>
        <translation>No reboot decoder privilege.</translation>
    </message>
    <message>
        <source>Reset Decoder</source>
        <translation>Reset Decoder</translation>
    </message>
    <message>
        <source>Are you sure you want to resume factory settings?</source>
        <translation>Are you sure you want to resume factory settings?</translation>
    </message>
    <message>
        <source>No privilege to resume factory settings.</source>
        <translation>No privilege to resume factory settings.</translation>
    </message>
    <message>
        <source>Resume factory default failed!</source>
        <translation>Resume factory default failed!</translation>
    </message>
    <message>
        <source>Resume factory default successful, reboot to make all changes take effect, reboot now?</source>
        <translation>Resume factory default successful, reboot to make all changes take effect, reboot now?</translation>
    </message>
    <message>
        <source>No privilege to reboot decoder.</source>
        <translation>No privilege to reboot decoder.</translation>
    </message>
    <message>
        <source>Config Files</source>
        <translation>Config Files</translation>
    </message>
    <message>
        <source>Import Remote Config File</source>
        <translation>Import Remote Config File</translation>
    </message>
    <message>
        <source>The configuration file does not exist or is empty.</source>
        <translation>The configuration file does not exist or is empty.</translation>
    </message>
    <message>
        <source>The configuration of the decoder will be replaced by the file &quot;%1&quot;. Continue?</source>
        <translation>The configuration of the decoder will be replaced by the file &quot;%1&quot;. Continue?</translation>
    </message>
    <message>
        <source>Emport Remote config file failed!</source>
        <translation>Emport Remote config file failed!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!The device is rebooting now!</source>
        <translation>Import Remote config file successful!The device is rebooting now!</translation>
    </message>
    <message>
        <source>Import Remote config file successful!Take effect after reboot</source>
        <translation>Import Remote config file successful!Take effect after reboot</translation>
    </message>
    <message>
        <source>Export Remote Config File</source>
        <translation>Export Remote Config File</translation>
    </message>
    <message>
        <source>Remove Remote config file failed!</source>
        <translation>Remove Remote config file failed!</translation>
    </message>
    <message>
        <source>Emport Remote config file successful!</source>
        <translation>Emport Remote config file successful!</translation>
    </message>
</context>
<context>
    <name>CNTPSettings</name>
    <message>
        <source>(GMT-12:00)Eniwetok, Kwajalein</source>
        <translation>(GMT-12:00)Eniwetok, Kwajalein</translation>
    </message>
    <message>
        <source>(GMT-11:00) Midway Island, Samoa</source>
        <translation>(GMT-11:00) Midway Island, Samoa</translation>
    </message>
    <message>
        <source>(GMT-10:00) Hawaii</source>
        <translation>(GMT-10:00) Hawaii</translation>
    </message>
    <message>
        <source>(GMT-09:00) Alaska</source>
        <translation>(GMT-09:00) Alaska</translation>
    </message>
    <message>
        <source>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</source>
        <translation>(GMT-08:00) Pacific Time (US &amp; Canada), Tijuana</translation>
    </message>
    <message>
        <source>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</source>
        <translation>(GMT-07:00) Mountain Time (US &amp; Canada), Arizona</translation>
    </message>
    <message>
        <source>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</source>
        <translation>(GMT-06:00) Central Time (US &amp; Canada), Mexico City</translation>
    </message>
    <message>
        <source>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</source>
        <translation>(GMT-05:00) Eastern Time (US &amp; Canada), Bogota, Lima, Qto</translation>
    </message>
    <message>
        <source>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</source>
        <translation>(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz</translation>
    </message>
    <message>
        <source>(GMT-04:30) Caracas</source>
        <translation>(GMT-04:30) Caracas</translation>
    </message>
    <message>
        <source>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</source>
        <translation>(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is</translation>
    </message>
    <message>
        <source>(GMT-03:30) Newfoundland</source>
        <translation>(GMT-03:30) Newfoundland</translation>
    </message>
    <message>
        <source>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</source>
        <translation>(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena</translation>
    </message>
    <message>
        <source>(GMT-01:00) Azores, Cape Verde Islands</source>
        <translation>(GMT-01:00) Azores, Cape Verde Islands</translation>
    </message>
    <message>
        <source>(GMT) Dublin, Edinburgh, London</source>
        <translation>(GMT) Dublin, Edinburgh, London</translation>
    </message>
    <message>
        <source>(GMT) Casablanca, Monrovia, Lisbon</source>
        <translation>(GMT) Casablanca, Monrovia, Lisbon</translation>
    </message>
    <message>
        <source>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</source>
        <translation>(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome</translation>
    </message>
    <message>
        <source>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</source>
        <translation>(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa</translation>
    </message>
    <message>
        <source>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</source>
        <translation>(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi</translation>
    </message>
    <message>
        <source>(GMT+03:30) Teheran</source>
        <translation>(GMT+03:30) Teheran</translation>
    </message>
    <message>
        <source>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</source>
        <translation>(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi</translation>
    </message>
    <message>
        <source>(GMT+04:30) Kabul</source>
        <translation>(GMT+04:30) Kabul</translation>
    </message>
    <message>
        <source>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</source>
        <translation>(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent</translation>
    </message>
    <message>
        <source>(GMT+05:30) Madras, Bombay, New Delhi</source>
        <translation>(GMT+05:30) Madras, Bombay, New Delhi</translation>
    </message>
    <message>
        <source>(GMT+05:45) Kathmandu</source>
        <translation>(GMT+05:45) Kathmandu</translation>
    </message>
    <message>
        <source>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</source>
        <translation>(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk</translation>
    </message>
    <message>
        <source>(GMT+06:30) Rangoon</source>
        <translation>(GMT+06:30) Rangoon</translation>
    </message>
    <message>
        <source>(GMT+07:00) Bangkok, Hanoi, Jakarta</source>
        <translation>(GMT+07:00) Bangkok, Hanoi, Jakarta</translation>
    </message>
    <message>
        <source>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</source>
        <translation>(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei</translation>
    </message>
    <message>
        <source>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</source>
        <translation>(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk</translation>
    </message>
    <message>
        <source>(GMT+09:30) Darwin, Arteleku</source>
        <translation>(GMT+09:30) Darwin, Arteleku</translation>
    </message>
    <message>
        <source>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</source>
        <translation>(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok</translation>
    </message>
    <message>
        <source>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</source>
        <translation>(GMT+11:00) Magadan, New Caledonia, Solomon Islands</translation>
    </message>
    <message>
        <source>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</source>
        <translation>(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island</translation>
    </message>
    <message>
        <source>(GMT+13:00) Nuku&apos;alofa</source>
        <translation>(GMT+13:00) Nuku&apos;alofa</translation>
    </message>
    <message>
        <source>NTP port ranges from 1 to 65535.</source>
        <translation>NTP port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>NTP synchronization interval ranges from 1 to 10080.</source>
        <translation>NTP synchronization interval ranges from 1 to 10080.</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Server name cannot be empty.</translation>
    </message>
    <message>
        <source>Server name cannot contain the following symbol (&apos;).</source>
        <translation>Server name cannot contain the following symbol (&apos;).</translation>
    </message>
    <message>
        <source>Port cannot be empty.</source>
        <translation>Port cannot be empty.</translation>
    </message>
    <message>
        <source>Port range is 1 to 65535.</source>
        <translation>Port range is 1 to 65535.</translation>
    </message>
    <message>
        <source>Interval cannot be empty.</source>
        <translation>Interval cannot be empty.</translation>
    </message>
    <message>
        <source>Synchronization interval ranges from 1 to 10080.</source>
        <translation>Synchronization interval ranges from 1 to 10080.</translation>
    </message>
</context>
<context>
    <name>CNetAdvanceSettings</name>
    <message>
        <source>Alarm host port ranges from 1 to 65535.</source>
        <translation>Alarm host port ranges from 1 to 65535.</translation>
    </message>
    <message>
        <source>DNS server1 address is not correct.</source>
        <translation>DNS server1 address is not correct.</translation>
    </message>
    <message>
        <source>DNS Server2 Address is not correct.</source>
        <translation>DNS Server2 Address is not correct.</translation>
    </message>
    <message>
        <source>Alarm host IP address is not correct.</source>
        <translation>Alarm host IP address is not correct.</translation>
    </message>
    <message>
        <source>Alarm Host port ranges from 1 to 65535.</source>
        <translation>Alarm Host port ranges from 1 to 65535.</translation>
    </message>
</context>
<context>
    <name>CRemoteUser</name>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Manual Recording</source>
        <translation>Local Manual Recording</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Local Playback</translation>
    </message>
    <message>
        <source>Local Parameter Settings</source>
        <translation>Local Parameter Settings</translation>
    </message>
    <message>
        <source>Local Log Query</source>
        <translation>Local Log Query</translation>
    </message>
    <message>
        <source>Local Advanced Management</source>
        <translation>Local Advanced Management</translation>
    </message>
    <message>
        <source>Local Parameters View</source>
        <translation>Local Parameters View</translation>
    </message>
    <message>
        <source>Local Channel Management</source>
        <translation>Local Channel Management</translation>
    </message>
    <message>
        <source>Local Backup</source>
        <translation>Local Backup</translation>
    </message>
    <message>
        <source>Local Shutdown/Reboot</source>
        <translation>Local Shutdown/Reboot</translation>
    </message>
    <message>
        <source>Remote PTZ Control</source>
        <translation>Remote PTZ Control</translation>
    </message>
    <message>
        <source>Remote Manual Recording</source>
        <translation>Remote Manual Recording</translation>
    </message>
    <message>
        <source>Remote Playback</source>
        <translation>Remote Playback</translation>
    </message>
    <message>
        <source>Remote Parameter Settings</source>
        <translation>Remote Parameter Settings</translation>
    </message>
    <message>
        <source>Remote Log Query</source>
        <translation>Remote Log Query</translation>
    </message>
    <message>
        <source>Remote Advanced Management</source>
        <translation>Remote Advanced Management</translation>
    </message>
    <message>
        <source>Remote Voice Talking</source>
        <translation>Remote Voice Talking</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Remote Preview</translation>
    </message>
    <message>
        <source>Remote Alarm Upload</source>
        <translation>Remote Alarm Upload</translation>
    </message>
    <message>
        <source>Remote Control Local Output</source>
        <translation>Remote Control Local Output</translation>
    </message>
    <message>
        <source>Remote Control Serial Port</source>
        <translation>Remote Control Serial Port</translation>
    </message>
    <message>
        <source>Remote Reservation</source>
        <translation>Remote Reservation</translation>
    </message>
    <message>
        <source>Remote Channel Management</source>
        <translation>Remote Channel Management</translation>
    </message>
    <message>
        <source>Remote Shutdown/Reboot</source>
        <translation>Remote Shutdown/Reboot</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>IP Camera </source>
        <translation>IP Camera </translation>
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
        <source>This user name already exist.</source>
        <translation>This user name already exist.</translation>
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
        <source>Password cannot be longer than 16 bytes.</source>
        <translation>Password cannot be longer than 16 bytes.</translation>
    </message>
    <message>
        <source>The password you typed do not match.</source>
        <translation>The password you typed do not match.</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP address is not correct.</translation>
    </message>
    <message>
        <source>MAC address is not correct.</source>
        <translation>MAC address is not correct.</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>DecodeConfig</source>
        <translation>DecodeConfig</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Device Type:</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>Channel Number:</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>Alarm Input Number:</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>Alarm Output Number:</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>Device Serial No.:</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>Decoding Version:</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>Panel Version:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware Version:</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Device Information</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>Device No.</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>NIC Type:</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>Device IP Address:</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>Obtain Auto</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>Device Port:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Default Gateway:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS:</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>Advanced:</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>Alarm Input Settings</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>Alarm Input:</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP Adress:</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>Alarm Name:</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>Alarm Status:</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>Enable Alarm Actions</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>Arm Schedule:</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>Alarm Schedule settings,maximum 8 time frames pre day</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>Alarm Actions</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>Alarm Output Settings</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>Alarm Output:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>There are 8time frames each day for arming,the alarm only valid during the time frames.</translation>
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
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>Exception Type:</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>Alarm handle Method</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>Query Mode:</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>Main Type:</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>Minor Type:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Start Time:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Stop Time:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232 Settings</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>Bits Per Second:</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>Date Bits:</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>Stop Bits:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Parity:</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>Flow Control:</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>Working Model:</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>Update Remotely</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>Upgrade File:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reboot</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>Import Device Config</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>Export Device Config</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DlgAdvanceSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>DNS Server Address1:</source>
        <translation>DNS Server Address1:</translation>
    </message>
    <message>
        <source>DNS Server Address2:</source>
        <translation>DNS Server Address2:</translation>
    </message>
    <message>
        <source>Alarm Host IP:</source>
        <translation>Alarm Host IP:</translation>
    </message>
    <message>
        <source>Alarm Host Port:</source>
        <translation>Alarm Host Port:</translation>
    </message>
</context>
<context>
    <name>DlgAlarmAction</name>
    <message>
        <source>PTZ Linkage</source>
        <translation>PTZ Linkage</translation>
    </message>
    <message>
        <source>Channel No.:</source>
        <translation>Channel No.:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>Patrol</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>Audio Warning</translation>
    </message>
    <message>
        <source>Email Linkage</source>
        <translation>Email Linkage</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>Upload to Center</translation>
    </message>
    <message>
        <source>Warning on Monitor</source>
        <translation>Warning on Monitor</translation>
    </message>
    <message>
        <source>Upload Picture To FTP</source>
        <translation>Upload Picture To FTP</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>Trigger Alarm Output</translation>
    </message>
    <message>
        <source>Trigger Recording</source>
        <translation>Trigger Recording</translation>
    </message>
</context>
<context>
    <name>DlgDDNSSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Enable DDNS</source>
        <translation>Enable DDNS</translation>
    </message>
    <message>
        <source>Protocol Type:</source>
        <translation>Protocol Type:</translation>
    </message>
    <message>
        <source>Server Address:</source>
        <translation>Server Address:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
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
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domain:</translation>
    </message>
</context>
<context>
    <name>DlgNTPSettings</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Enable NTP</source>
        <translation>Enable NTP</translation>
    </message>
    <message>
        <source>Server Adress:</source>
        <translation>Server Adress:</translation>
    </message>
    <message>
        <source>NTP Port:</source>
        <translation>NTP Port:</translation>
    </message>
    <message>
        <source>Synchronize Every:</source>
        <translation>Synchronize Every:</translation>
    </message>
    <message>
        <source>Minute(s)</source>
        <translation>Minute(s)</translation>
    </message>
    <message>
        <source>Select Time Zone:</source>
        <translation>Select Time Zone:</translation>
    </message>
    <message>
        <source>GMT:</source>
        <translation>GMT:</translation>
    </message>
    <message>
        <source>Hour(s)</source>
        <translation>Hour(s)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm Input</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm Output</translation>
    </message>
    <message>
        <source>Motion Detection Starts</source>
        <translation>Motion Detection Starts</translation>
    </message>
    <message>
        <source>Motion Detection Stops</source>
        <translation>Motion Detection Stops</translation>
    </message>
    <message>
        <source>Video Tampering Starts</source>
        <translation>Video Tampering Starts</translation>
    </message>
    <message>
        <source>Video Tampering Stops</source>
        <translation>Video Tampering Stops</translation>
    </message>
    <message>
        <source>VCA Alarm Starts</source>
        <translation>VCA Alarm Starts</translation>
    </message>
    <message>
        <source>VCA Alarm Stops</source>
        <translation>VCA Alarm Stops</translation>
    </message>
    <message>
        <source>ITS Alarm Starts</source>
        <translation>ITS Alarm Starts</translation>
    </message>
    <message>
        <source>ITS Alarm Stops</source>
        <translation>ITS Alarm Stops</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>Video Lost</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>Illegal Access</translation>
    </message>
    <message>
        <source>HDD Full</source>
        <translation>HDD Full</translation>
    </message>
    <message>
        <source>HDD Fault</source>
        <translation>HDD Fault</translation>
    </message>
    <message>
        <source>DCD Lost</source>
        <translation>DCD Lost</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP Address Conflict</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>Network Broken</translation>
    </message>
    <message>
        <source>Record Fault</source>
        <translation>Record Fault</translation>
    </message>
    <message>
        <source>IPC Link Disconnect</source>
        <translation>IPC Link Disconnect</translation>
    </message>
    <message>
        <source>Video Input Exception</source>
        <translation>Video Input Exception</translation>
    </message>
    <message>
        <source>IPC Address Conflict</source>
        <translation>IPC Address Conflict</translation>
    </message>
    <message>
        <source>shipin zonghe pingtai</source>
        <translation>shipin zonghe pingtai</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Turn On</translation>
    </message>
    <message>
        <source>Trun Off</source>
        <translation>Trun Off</translation>
    </message>
    <message>
        <source>Illegal Shutdown</source>
        <translation>Illegal Shutdown</translation>
    </message>
    <message>
        <source>Local Reboot Device</source>
        <translation>Local Reboot Device</translation>
    </message>
    <message>
        <source>Local Login</source>
        <translation>Local Login</translation>
    </message>
    <message>
        <source>Local Logout</source>
        <translation>Local Logout</translation>
    </message>
    <message>
        <source>Local Settings</source>
        <translation>Local Settings</translation>
    </message>
    <message>
        <source>Local Playback by File</source>
        <translation>Local Playback by File</translation>
    </message>
    <message>
        <source>Local Playback by Time</source>
        <translation>Local Playback by Time</translation>
    </message>
    <message>
        <source>Local Start Recording</source>
        <translation>Local Start Recording</translation>
    </message>
    <message>
        <source>Local Stop Recording</source>
        <translation>Local Stop Recording</translation>
    </message>
    <message>
        <source>Local PTZ Control</source>
        <translation>Local PTZ Control</translation>
    </message>
    <message>
        <source>Local Preview</source>
        <translation>Local Preview</translation>
    </message>
    <message>
        <source>Local Configuration Time</source>
        <translation>Local Configuration Time</translation>
    </message>
    <message>
        <source>Local Upgrade</source>
        <translation>Local Upgrade</translation>
    </message>
    <message>
        <source>Local Export Recording Files</source>
        <translation>Local Export Recording Files</translation>
    </message>
    <message>
        <source>Local Formating HDD</source>
        <translation>Local Formating HDD</translation>
    </message>
    <message>
        <source>Local Export Config File</source>
        <translation>Local Export Config File</translation>
    </message>
    <message>
        <source>Local Import Config File</source>
        <translation>Local Import Config File</translation>
    </message>
    <message>
        <source>Local Backup File</source>
        <translation>Local Backup File</translation>
    </message>
    <message>
        <source>Local Lock Recording Files</source>
        <translation>Local Lock Recording Files</translation>
    </message>
    <message>
        <source>Local Unlock Recording Files</source>
        <translation>Local Unlock Recording Files</translation>
    </message>
    <message>
        <source>Manually Clear and Trigger Alarm Locally</source>
        <translation>Manually Clear and Trigger Alarm Locally</translation>
    </message>
    <message>
        <source>Local Add IPC</source>
        <translation>Local Add IPC</translation>
    </message>
    <message>
        <source>Local Delete IPC</source>
        <translation>Local Delete IPC</translation>
    </message>
    <message>
        <source>Local Configure IPC</source>
        <translation>Local Configure IPC</translation>
    </message>
    <message>
        <source>Local Start Backup</source>
        <translation>Local Start Backup</translation>
    </message>
    <message>
        <source>Local Stop Backup</source>
        <translation>Local Stop Backup</translation>
    </message>
    <message>
        <source>Local Backup Start Time</source>
        <translation>Local Backup Start Time</translation>
    </message>
    <message>
        <source>Local Backup End Time</source>
        <translation>Local Backup End Time</translation>
    </message>
    <message>
        <source>Add Local Net Disk</source>
        <translation>Add Local Net Disk</translation>
    </message>
    <message>
        <source>Delete Local Net Disk</source>
        <translation>Delete Local Net Disk</translation>
    </message>
    <message>
        <source>Configure Local Net Disk</source>
        <translation>Configure Local Net Disk</translation>
    </message>
    <message>
        <source>Remote Login</source>
        <translation>Remote Login</translation>
    </message>
    <message>
        <source>Remote Logout</source>
        <translation>Remote Logout</translation>
    </message>
    <message>
        <source>Remote Start Recording</source>
        <translation>Remote Start Recording</translation>
    </message>
    <message>
        <source>Stop Start Recording</source>
        <translation>Stop Start Recording</translation>
    </message>
    <message>
        <source>Establish Transparent Channel</source>
        <translation>Establish Transparent Channel</translation>
    </message>
    <message>
        <source>Disconnect Transparent Channel</source>
        <translation>Disconnect Transparent Channel</translation>
    </message>
    <message>
        <source>Get Parameters Remotely</source>
        <translation>Get Parameters Remotely</translation>
    </message>
    <message>
        <source>Set Parameters Remotely</source>
        <translation>Set Parameters Remotely</translation>
    </message>
    <message>
        <source>Get Status Remotely</source>
        <translation>Get Status Remotely</translation>
    </message>
    <message>
        <source>Arm Software Remotely</source>
        <translation>Arm Software Remotely</translation>
    </message>
    <message>
        <source>Disarm Software Remotely</source>
        <translation>Disarm Software Remotely</translation>
    </message>
    <message>
        <source>Remote Reboot</source>
        <translation>Remote Reboot</translation>
    </message>
    <message>
        <source>Voice Talking Starts</source>
        <translation>Voice Talking Starts</translation>
    </message>
    <message>
        <source>Voice Talking Ends</source>
        <translation>Voice Talking Ends</translation>
    </message>
    <message>
        <source>Remote Upgrade</source>
        <translation>Remote Upgrade</translation>
    </message>
    <message>
        <source>Playback by File Remotely</source>
        <translation>Playback by File Remotely</translation>
    </message>
    <message>
        <source>Playback by Time Remotely</source>
        <translation>Playback by Time Remotely</translation>
    </message>
    <message>
        <source>PTZ Control Remotely</source>
        <translation>PTZ Control Remotely</translation>
    </message>
    <message>
        <source>Remote Format HDD</source>
        <translation>Remote Format HDD</translation>
    </message>
    <message>
        <source>Remote Shutdown</source>
        <translation>Remote Shutdown</translation>
    </message>
    <message>
        <source>Remote Lock File</source>
        <translation>Remote Lock File</translation>
    </message>
    <message>
        <source>Remote Unlock File</source>
        <translation>Remote Unlock File</translation>
    </message>
    <message>
        <source>Remote Export Config File</source>
        <translation>Remote Export Config File</translation>
    </message>
    <message>
        <source>Remote Import Config File</source>
        <translation>Remote Import Config File</translation>
    </message>
    <message>
        <source>Export Recording Files Remotely</source>
        <translation>Export Recording Files Remotely</translation>
    </message>
    <message>
        <source>Remote Manual Alarm</source>
        <translation>Remote Manual Alarm</translation>
    </message>
    <message>
        <source>Remote Add IPC</source>
        <translation>Remote Add IPC</translation>
    </message>
    <message>
        <source>Remote Delete IPC</source>
        <translation>Remote Delete IPC</translation>
    </message>
    <message>
        <source>Remote Configure IPC</source>
        <translation>Remote Configure IPC</translation>
    </message>
    <message>
        <source>Intelligent LIB Restart</source>
        <translation>Intelligent LIB Restart</translation>
    </message>
    <message>
        <source>Add Net Disk Remotely</source>
        <translation>Add Net Disk Remotely</translation>
    </message>
    <message>
        <source>Delete Net Disk Remotely</source>
        <translation>Delete Net Disk Remotely</translation>
    </message>
    <message>
        <source>Configure Net Disk Remotely</source>
        <translation>Configure Net Disk Remotely</translation>
    </message>
    <message>
        <source>kelvo zhuan yong</source>
        <translation>kelvo zhuan yong</translation>
    </message>
    <message>
        <source>HDD Information</source>
        <translation>HDD Information</translation>
    </message>
    <message>
        <source>SMART Information</source>
        <translation>SMART Information</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>Recording Timeout</source>
        <translation>Recording Timeout</translation>
    </message>
    <message>
        <source>Device Connect the front-end(IPC,etc.)</source>
        <translation>Device Connect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Device Disconnect the front-end(IPC,etc.)</source>
        <translation>Device Disconnect the front-end(IPC,etc.)</translation>
    </message>
    <message>
        <source>Network HDD Information</source>
        <translation>Network HDD Information</translation>
    </message>
    <message>
        <source>Raid Information</source>
        <translation>Raid Information</translation>
    </message>
</context>
<context>
    <name>RemoteLogSearchThread</name>
    <message>
        <source>Camera </source>
        <translation>Camera </translation>
    </message>
</context>
<context>
    <name>RemoteUser</name>
    <message>
        <source>Basic info</source>
        <translation>Basic info</translation>
    </message>
    <message>
        <source>User Type:</source>
        <translation>User Type:</translation>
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
        <source>Verify:</source>
        <translation>Verify:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC:</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
</context>
</TS>
