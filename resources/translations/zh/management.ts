<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddScreenDlg</name>
    <message>
        <source>Nickname:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行：</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列：</translation>
    </message>
    <message>
        <source>Input Config</source>
        <translation>输入配置</translation>
    </message>
    <message>
        <source>Row ranges from 1 to 16</source>
        <translation>行数范围为1到16</translation>
    </message>
    <message>
        <source>Column ranges from 1 to 16</source>
        <translation>列数范围为1到16</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>屏幕信息</translation>
    </message>
    <message>
        <source>Add Screen Info</source>
        <translation>添加屏幕信息</translation>
    </message>
    <message>
        <source>Modify Screen Info</source>
        <translation>修改屏幕信息</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>昵称不能为空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>昵称不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该昵称已存在。</translation>
    </message>
    <message>
        <source>Row No. ranges from 1 to %1.</source>
        <translation>行数范围为1到%1。</translation>
    </message>
    <message>
        <source>Column No. ranges from 1 to %1.</source>
        <translation>列数范围为1到%1。</translation>
    </message>
    <message>
        <source>Failed to save the screen.</source>
        <translation>保存屏幕失败。</translation>
    </message>
</context>
<context>
    <name>CAddDecoderDlg</name>
    <message>
        <source>Private Domain</source>
        <translation>私有域</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>设备标识：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Port No. ranges from 1 to 65535.</source>
        <translation>端口号范围为1到65535。</translation>
    </message>
    <message>
        <source>DNS Address:</source>
        <translation>域名地址：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>昵称不能为空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>昵称不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该昵称已存在。</translation>
    </message>
    <message>
        <source>Address cannot be empty.</source>
        <translation>地址不能为空。</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>Address cannot contain the following symbol (&apos;).</source>
        <translation>地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>IP address cannot contain the following symbol (&apos;).</source>
        <translation>IP地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>User name cannot be empty.</source>
        <translation>用户名不能为空。</translation>
    </message>
    <message>
        <source>User name cannot contain the following symbol (&apos;).</source>
        <translation>用户名不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Password cannot contain the following symbol (&apos;).</source>
        <translation>密码不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>解码器数量已达到最大值。</translation>
    </message>
    <message>
        <source>device serial cannot contain the following symbol (&apos;).</source>
        <translation>设备序列号不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Add failed(Login failed)!</source>
        <translation>添加失败（登录失败）！</translation>
    </message>
    <message>
        <source>The device you added is not a decoder device!</source>
        <translation>添加的设备不是解码设备！</translation>
    </message>
    <message>
        <source>DNS address cannot be empty.</source>
        <translation>域名地址不能为空。</translation>
    </message>
    <message>
        <source>DNS address cannot contain the following symbol (&apos;).</source>
        <translation>域名地址不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>This decoder already exist.</source>
        <translation>该解码器已存在。</translation>
    </message>
    <message>
        <source>Decoder serial cannot contain the following symbol (&apos;).</source>
        <translation>解码器序列号不能包含以下符号（&apos;）。</translation>
    </message>
    <message>
        <source>Modify failed!</source>
        <translation>修改失败！</translation>
    </message>
    <message>
        <source>Modify failed(Login failed)!</source>
        <translation>修改失败（登录失败）！</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>在线设备</translation>
    </message>
</context>
<context>
    <name>CDeviceManageDlg</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Decoder number already achieved maximum.</source>
        <translation>解码器数量已达到最大值。</translation>
    </message>
    <message>
        <source>Add Decoder Device</source>
        <translation>添加解码设备</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete the selected decoder?</source>
        <translation>删除选中的解码器？</translation>
    </message>
    <message>
        <source>Login failed!</source>
        <translation>登录失败！</translation>
    </message>
    <message>
        <source>Decoder Parameters</source>
        <translation>解码器参数</translation>
    </message>
    <message>
        <source>Online Device</source>
        <translation>在线设备</translation>
    </message>
    <message>
        <source>Add Decoder</source>
        <translation>添加解码器</translation>
    </message>
</context>
<context>
    <name>CScreenCfgDlg</name>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>Screen Info</source>
        <translation>屏幕信息</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>设置解码器信息失败。</translation>
    </message>
    <message>
        <source>The output has been used for screen splicing.</source>
        <translation>该输出已用于拼接屏。</translation>
    </message>
    <message>
        <source>the VGA0x and HDMI0x can only exist one.</source>
        <translation>VGA0x与HDMI0x只能存在一个。</translation>
    </message>
    <message>
        <source>the decoder is used.</source>
        <translation>该解码输出已被使用。</translation>
    </message>
    <message>
        <source>The decoding system of BNC1 have been used for the big screen, BNC2 cannot use</source>
        <translation>BNC1的解码系统已用于大屏，BNC2不能使用</translation>
    </message>
    <message>
        <source>Pindor only support one output at the same time.</source>
        <translation>Pindor同一时间只支持一个输出。</translation>
    </message>
    <message>
        <source>Modify Decoder Output Info</source>
        <translation>修改解码输出信息</translation>
    </message>
    <message>
        <source>Modify Decoder Info</source>
        <translation>修改解码器信息</translation>
    </message>
    <message>
        <source>Get Decoder Status</source>
        <translation>获取解码器状态</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Modify Decoder Resolution Info</source>
        <translation>修改解码分辨率信息</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>获取解码器信息失败</translation>
    </message>
</context>
<context>
    <name>CScreenMgrFrame</name>
    <message>
        <source>ScreenManager</source>
        <translation>屏幕管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Screen Config Frame init failed</source>
        <translation>屏幕配置界面初始化失败</translation>
    </message>
    <message>
        <source>Screen number already achieved maximum.</source>
        <translation>屏幕数量已达到最大值。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected background?</source>
        <translation>确定要删除所选的屏幕吗？</translation>
    </message>
    <message>
        <source>Failed to save the screen.</source>
        <translation>保存屏幕失败。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>序列号</translation>
    </message>
</context>
<context>
    <name>QtTirox</name>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000到65535。</translation>
    </message>
    <message>
        <source>return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <source>These devices already exist.</source>
        <translation>这些设备已存在。</translation>
    </message>
    <message>
        <source>This device already exist.</source>
        <translation>该设备已存在。</translation>
    </message>
    <message>
        <source>Are you sure you want to add these devices?</source>
        <translation>确定要添加这些设备吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to add this device?</source>
        <translation>确定要添加该设备吗？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>IP address cannot be empty.</source>
        <translation>IP地址不能为空。</translation>
    </message>
    <message>
        <source>IP Address not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Subnet mask cannot be empty.</source>
        <translation>子网掩码不能为空。</translation>
    </message>
    <message>
        <source>Subnet Mask not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <source>Modify network parameter failed!</source>
        <translation>修改网络参数失败！</translation>
    </message>
    <message>
        <source>Modify network parameter succeed.</source>
        <translation>修改网络参数成功。</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>密码不能为空。</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the default password?</source>
        <translation>确定要恢复默认密码吗？</translation>
    </message>
    <message>
        <source>Restore default password succeed.</source>
        <translation>恢复默认密码成功。</translation>
    </message>
    <message>
        <source>Restore default password failed!</source>
        <translation>恢复默认密码失败！</translation>
    </message>
</context>
<context>
    <name>QtTiroxClass</name>
    <message>
        <source>Online Device Monitor</source>
        <translation>在线设备监视</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC地址：</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>Device Serial:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Network Info</source>
        <translation>网络信息</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Input Password to Modify Network Info:</source>
        <translation>输入密码以修改网络信息：</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Comeback Default Password</source>
        <translation>恢复默认密码</translation>
    </message>
    <message>
        <source>Comeback</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Refresh(Tirox updates every 15 seconds)</source>
        <translation>刷新（每15秒自动更新）</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>QtTiroxItemModel</name>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Be Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>启动时间</translation>
    </message>
</context>
<context>
    <name>m_pDeviceManageDlg</name>
    <message>
        <source>DeviceManage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remote Configuration</source>
        <translation>远程配置</translation>
    </message>
    <message>
        <source>Show online devices</source>
        <translation>显示在线设备</translation>
    </message>
</context>
</TS>
