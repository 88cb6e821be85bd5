<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CDecoderConfig</name>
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
        <source>Device name cannot contain the following symbol (').</source>
        <translation>Device name cannot contain the following symbol (').</translation>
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
        <source>Alarm name cannot contain the following symbol (').</source>
        <translation>Alarm name cannot contain the following symbol (').</translation>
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
</context>
</TS>
