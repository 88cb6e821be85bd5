<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CDecoderConfig</name>
    <message>
        <source>Device No. ranges from 1 to 255.</source>
        <translation>设备编号范围为1到255。</translation>
    </message>
    <message>
        <source>10M Half-Dup</source>
        <translation>10M半双工</translation>
    </message>
    <message>
        <source>10M Full-Dup</source>
        <translation>10M全双工</translation>
    </message>
    <message>
        <source>100M Half-Dup</source>
        <translation>100M半双工</translation>
    </message>
    <message>
        <source>100M Full-Dup</source>
        <translation>100M全双工</translation>
    </message>
    <message>
        <source>10M/100M/1000M Auto</source>
        <translation>10M/100M/1000M自适应</translation>
    </message>
    <message>
        <source>1000M Full-Dup</source>
        <translation>1000M全双工</translation>
    </message>
    <message>
        <source>Device port ranges from 2000 to 65535.</source>
        <translation>设备端口范围为2000到65535。</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分钟</translation>
    </message>
    <message>
        <source>2m</source>
        <translation>2分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分钟</translation>
    </message>
    <message>
        <source>10m</source>
        <translation>10分钟</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>用户类型</translation>
    </message>
    <message>
        <source> IP Address</source>
        <translation> IP地址</translation>
    </message>
    <message>
        <source> Physical Address</source>
        <translation> 物理地址</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>By Time</source>
        <translation>按时间</translation>
    </message>
    <message>
        <source>By Type and Time</source>
        <translation>按类型和时间</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Operation time</source>
        <translation>操作时间</translation>
    </message>
    <message>
        <source>Major Type</source>
        <translation>主类型</translation>
    </message>
    <message>
        <source>Minor Type</source>
        <translation>次类型</translation>
    </message>
    <message>
        <source>Remote Operator</source>
        <translation>远程操作用户</translation>
    </message>
    <message>
        <source>Local Operator</source>
        <translation>本地操作用户</translation>
    </message>
    <message>
        <source>Remote Host Address</source>
        <translation>远程主机地址</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Transparent Channel</source>
        <translation>透明通道</translation>
    </message>
    <message>
        <source>Open Upgrade File</source>
        <translation>打开升级文件</translation>
    </message>
    <message>
        <source>Upgrade Files</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>Display device information, </source>
        <translation>显示设备信息，</translation>
    </message>
    <message>
        <source>including device type, channel number, etc.</source>
        <translation>包括设备类型、通道数等。</translation>
    </message>
    <message>
        <source>Configure general parameters of device </source>
        <translation>配置设备的常规参数</translation>
    </message>
    <message>
        <source>(e.g., device name, device number, etc.).</source>
        <translation>（如设备名称、设备编号等）。</translation>
    </message>
    <message>
        <source>Configure network parameters </source>
        <translation>配置网络参数</translation>
    </message>
    <message>
        <source>(e.g., IP address, port, etc.).</source>
        <translation>（如IP地址、端口等）。</translation>
    </message>
    <message>
        <source>Configure alarm input/output parameters </source>
        <translation>配置报警输入/输出参数</translation>
    </message>
    <message>
        <source>(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).</source>
        <translation>（如报警联动方式、报警输入/输出的布防时间等）。</translation>
    </message>
    <message>
        <source>Add, modify and delete the user.</source>
        <translation>添加、修改和删除用户。</translation>
    </message>
    <message>
        <source>Assign operating permission to each user.</source>
        <translation>为每个用户分配操作权限。</translation>
    </message>
    <message>
        <source>Configure the device exception triggered actions for each exception type.</source>
        <translation>为每种异常类型配置设备异常的联动方式。</translation>
    </message>
    <message>
        <source>Search and view logs.</source>
        <translation>搜索和查看日志。</translation>
    </message>
    <message>
        <source>Configure other parameters. </source>
        <translation>配置其他参数。</translation>
    </message>
    <message>
        <source>Network Broken</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>IP Address Conflict</source>
        <translation>IP地址冲突</translation>
    </message>
    <message>
        <source>Illegal Access</source>
        <translation>非法访问</translation>
    </message>
    <message>
        <source>The parameters of this page could not be read from the device; they cannot be changed.</source>
        <translation>无法从设备读取本页参数，本页参数不能修改。</translation>
    </message>
    <message>
        <source>Save failed, Reason:User ID is error.</source>
        <translation>保存失败，原因：用户ID错误。</translation>
    </message>
    <message>
        <source>Failed to save decoder, Reason:No privilege.</source>
        <translation>保存解码器失败，原因：没有权限。</translation>
    </message>
    <message>
        <source>Device name cannot contain the following symbol (').</source>
        <translation>设备名称不能包含以下字符（'）。</translation>
    </message>
    <message>
        <source>Device No. ranges is 1-255.</source>
        <translation>设备编号范围为1-255。</translation>
    </message>
    <message>
        <source>IP address is not correct.</source>
        <translation>IP地址不正确。</translation>
    </message>
    <message>
        <source>Device port ranges is 2000-65535.</source>
        <translation>设备端口范围为2000-65535。</translation>
    </message>
    <message>
        <source>Subnet mask address is not correct.</source>
        <translation>子网掩码不正确。</translation>
    </message>
    <message>
        <source>Default gateway is not correct.</source>
        <translation>默认网关不正确。</translation>
    </message>
    <message>
        <source>Alarm name cannot contain the following symbol (').</source>
        <translation>报警名称不能包含以下字符（'）。</translation>
    </message>
    <message>
        <source>General </source>
        <translation>常规 </translation>
    </message>
    <message>
        <source>Network </source>
        <translation>网络 </translation>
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
        <translation>报警输入 </translation>
    </message>
    <message>
        <source>Alarm Out </source>
        <translation>报警输出 </translation>
    </message>
    <message>
        <source>User </source>
        <translation>用户 </translation>
    </message>
    <message>
        <source>Exception </source>
        <translation>异常 </translation>
    </message>
    <message>
        <source>Other </source>
        <translation>其他 </translation>
    </message>
    <message>
        <source>Save successful.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Save failed! Error item:</source>
        <translation>保存失败！出错项：</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save successful. The parameters will take effect after rebooting device, reboot now?</source>
        <translation>保存成功。参数在设备重启后生效，是否现在重启？</translation>
    </message>
    <message>
        <source>Reboot failed!</source>
        <translation>重启失败！</translation>
    </message>
    <message>
        <source>Reboot successful.</source>
        <translation>重启成功。</translation>
    </message>
    <message>
        <source>Do you want to save the modified settings?</source>
        <translation>是否保存修改的参数？</translation>
    </message>
</context>
<context>
    <name>DecodeWndConfig</name>
    <message>
        <source>DecodeConfig</source>
        <translation>解码器配置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Channel Number:</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Alarm Input Number:</source>
        <translation>报警输入数：</translation>
    </message>
    <message>
        <source>Alarm Output Number:</source>
        <translation>报警输出数：</translation>
    </message>
    <message>
        <source>Device Serial No.:</source>
        <translation>设备序列号：</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Decoding Version:</source>
        <translation>解码版本：</translation>
    </message>
    <message>
        <source>Panel Version:</source>
        <translation>面板版本：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device No.</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>NIC Type:</source>
        <translation>网卡类型：</translation>
    </message>
    <message>
        <source>Device IP Address:</source>
        <translation>设备IP地址：</translation>
    </message>
    <message>
        <source>Obtain Auto</source>
        <translation>自动获取</translation>
    </message>
    <message>
        <source>Device Port:</source>
        <translation>设备端口：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>默认网关：</translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation>MAC地址：</translation>
    </message>
    <message>
        <source>NTP:</source>
        <translation>NTP：</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DDNS:</source>
        <translation>DDNS：</translation>
    </message>
    <message>
        <source>Advanced:</source>
        <translation>高级：</translation>
    </message>
    <message>
        <source>Alarm Input Settings</source>
        <translation>报警输入设置</translation>
    </message>
    <message>
        <source>Alarm Input:</source>
        <translation>报警输入：</translation>
    </message>
    <message>
        <source>IP Adress:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Alarm Name:</source>
        <translation>报警名称：</translation>
    </message>
    <message>
        <source>Alarm Status:</source>
        <translation>报警状态：</translation>
    </message>
    <message>
        <source>Enable Alarm Actions</source>
        <translation>启用报警处理</translation>
    </message>
    <message>
        <source>Arm Schedule:</source>
        <translation>布防时间：</translation>
    </message>
    <message>
        <source>Alarm Schedule settings,maximum 8 time frames pre day</source>
        <translation>布防时间设置，每天最多8个时间段</translation>
    </message>
    <message>
        <source>Alarm Actions</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Alarm trigger Mode,Trigger Recording.PTZ Linkage.</source>
        <translation>报警触发方式、触发录像、云台联动。</translation>
    </message>
    <message>
        <source>Alarm Output Settings</source>
        <translation>报警输出设置</translation>
    </message>
    <message>
        <source>Alarm Output:</source>
        <translation>报警输出：</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>There are 8time frames each day for arming,the alarm only valid during the time frames.</source>
        <translation>每天有8个布防时间段，报警只在布防时间段内有效。</translation>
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
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Exception Type:</source>
        <translation>异常类型：</translation>
    </message>
    <message>
        <source>Alarm handle Method</source>
        <translation>报警处理方式</translation>
    </message>
    <message>
        <source>Audio Warning</source>
        <translation>声音警告</translation>
    </message>
    <message>
        <source>Trigger Alarm Output</source>
        <translation>触发报警输出</translation>
    </message>
    <message>
        <source>Upload to Center</source>
        <translation>上传中心</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Query Mode:</source>
        <translation>查询方式：</translation>
    </message>
    <message>
        <source>Main Type:</source>
        <translation>主类型：</translation>
    </message>
    <message>
        <source>Minor Type:</source>
        <translation>次类型：</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>RS232 Settings</source>
        <translation>RS232设置</translation>
    </message>
    <message>
        <source>Bits Per Second:</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>Date Bits:</source>
        <translation>数据位：</translation>
    </message>
    <message>
        <source>Stop Bits:</source>
        <translation>停止位：</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>校验：</translation>
    </message>
    <message>
        <source>Flow Control:</source>
        <translation>流控：</translation>
    </message>
    <message>
        <source>Working Model:</source>
        <translation>工作方式：</translation>
    </message>
    <message>
        <source>Update Remotely</source>
        <translation>远程升级</translation>
    </message>
    <message>
        <source>Upgrade File:</source>
        <translation>升级文件：</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Process:</source>
        <translation>进度：</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认参数</translation>
    </message>
    <message>
        <source>Import Device Config</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Export Device Config</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
</TS>
