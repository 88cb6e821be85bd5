<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CDecodeState</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>解码器状态</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>used</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Unknown Type</source>
        <translation>未知类型</translation>
    </message>
    <message>
        <source>private 264</source>
        <translation>私有264</translation>
    </message>
    <message>
        <source>Standard H264</source>
        <translation>标准H264</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>Original Stream</source>
        <translation>原始流</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Private Type</source>
        <translation>私有类型</translation>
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
        <translation>未封装</translation>
    </message>
</context>
<context>
    <name>CDecoderResolutionCfg</name>
    <message>
        <source>Failed to save the decoder resolution.</source>
        <translation>保存解码分辨率失败。</translation>
    </message>
</context>
<context>
    <name>CPTZAddPatrolPath</name>
    <message>
        <source>Form</source>
        <translation>巡航点</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Patrol Time:</source>
        <translation>巡航时间：</translation>
    </message>
    <message>
        <source>Patrol Speed:</source>
        <translation>巡航速度：</translation>
    </message>
</context>
<context>
    <name>CPTZControlClass</name>
    <message>
        <source>CPTZControlWnd</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>花样扫描</translation>
    </message>
    <message>
        <source>Patrol</source>
        <translation>巡航</translation>
    </message>
</context>
<context>
    <name>CPTZControlWnd</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Preset </source>
        <translation>预置点 </translation>
    </message>
    <message>
        <source>This preset name already exist.</source>
        <translation>该预置点名称已存在。</translation>
    </message>
    <message>
        <source>Call Preset</source>
        <translation>调用预置点</translation>
    </message>
    <message>
        <source>Add/Modify Preset</source>
        <translation>添加/修改预置点</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>删除预置点</translation>
    </message>
    <message>
        <source>Call Pattern</source>
        <translation>调用花样扫描</translation>
    </message>
    <message>
        <source>Stop Pattern</source>
        <translation>停止花样扫描</translation>
    </message>
    <message>
        <source>Start Recording Pattern</source>
        <translation>开始记录花样扫描</translation>
    </message>
    <message>
        <source>Stop Recording Pattern</source>
        <translation>停止记录花样扫描</translation>
    </message>
    <message>
        <source>Call Patrol</source>
        <translation>调用巡航</translation>
    </message>
    <message>
        <source>Stop Patrol</source>
        <translation>停止巡航</translation>
    </message>
    <message>
        <source>Modify patrol point</source>
        <translation>修改巡航点</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Add patrol point</source>
        <translation>添加巡航点</translation>
    </message>
    <message>
        <source>The total patrol path number has already achieved maximum.</source>
        <translation>巡航点数量已达到上限。</translation>
    </message>
    <message>
        <source>Time cannot be empty.</source>
        <translation>时间不能为空。</translation>
    </message>
    <message>
        <source>Speed cannot be empty.</source>
        <translation>速度不能为空。</translation>
    </message>
    <message>
        <source>Time can&apos;t be empty.</source>
        <translation>时间不能为空。</translation>
    </message>
    <message>
        <source>Speed can&apos;t be empty.</source>
        <translation>速度不能为空。</translation>
    </message>
</context>
<context>
    <name>CScreenPicAdjust</name>
    <message>
        <source>Picture Adjust failed</source>
        <translation>画面调节失败</translation>
    </message>
</context>
<context>
    <name>CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (&apos;).</source>
        <translation>名称不能包含以下字符（&apos;）。</translation>
    </message>
    <message>
        <source>This nick name already exist.</source>
        <translation>该名称已存在。</translation>
    </message>
    <message>
        <source>No Error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>Modify Output Info failed!</source>
        <translation>修改输出信息失败！</translation>
    </message>
</context>
<context>
    <name>CTvwallStreamModelEx</name>
    <message>
        <source>Matrix Signal</source>
        <translation>矩阵信号</translation>
    </message>
</context>
<context>
    <name>CUpdateLogo</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Upload Logo</source>
        <translation>上传台标</translation>
    </message>
    <message>
        <source>Open Logo File</source>
        <translation>打开台标文件</translation>
    </message>
    <message>
        <source>Picture Files (*.bmp)</source>
        <translation>图片文件 (*.bmp)</translation>
    </message>
    <message>
        <source>The file is not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Pos is not available</source>
        <translation>位置无效</translation>
    </message>
    <message>
        <source>UnKnow Error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Update Logo Failed, please check the file!</source>
        <translation>上传台标失败，请检查文件！</translation>
    </message>
</context>
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>VistrelMainFrame</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>屏幕：</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>矩阵屏幕3*3</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>屏幕控制器4*4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>默认布局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>获取解码器信息</translation>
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
        <translation>开始解码</translation>
    </message>
    <message>
        <source>Stop Decoding</source>
        <translation>停止解码</translation>
    </message>
    <message>
        <source>Start Cycling</source>
        <translation>开始轮巡</translation>
    </message>
    <message>
        <source>Pause Cycling</source>
        <translation>暂停轮巡</translation>
    </message>
    <message>
        <source>Preview Usage</source>
        <translation>预览用途</translation>
    </message>
    <message>
        <source>Alarm Usage</source>
        <translation>报警用途</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Reset Screen Controller</source>
        <translation>复位屏幕控制器</translation>
    </message>
    <message>
        <source>All Expand</source>
        <translation>全部展开</translation>
    </message>
    <message>
        <source>All Shrink</source>
        <translation>全部收起</translation>
    </message>
    <message>
        <source>These decoders have not logged in yet: %1</source>
        <translation>以下解码器尚未登录：%1</translation>
    </message>
    <message>
        <source>Output no association resources, please reallocate resources.</source>
        <translation>输出没有关联资源，请重新分配资源。</translation>
    </message>
    <message>
        <source>Login Decoder failed.</source>
        <translation>登录解码器失败。</translation>
    </message>
    <message>
        <source>Get Screen Controler singnals failed</source>
        <translation>获取屏幕控制器信号失败</translation>
    </message>
    <message>
        <source>The channel is not online.</source>
        <translation>该通道不在线。</translation>
    </message>
    <message>
        <source>The stream is not available.</source>
        <translation>无法获取该码流。</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>开始动态解码</translation>
    </message>
    <message>
        <source>Zero channel is not support.</source>
        <translation>不支持零通道。</translation>
    </message>
    <message>
        <source>No stream of the group can be cycled.</source>
        <translation>该分组没有可轮巡的码流。</translation>
    </message>
    <message>
        <source>The rove has been opened</source>
        <translation>该漫游窗口已打开</translation>
    </message>
    <message>
        <source>Open the rove failed</source>
        <translation>打开漫游窗口失败</translation>
    </message>
    <message>
        <source>The window state could not be read from the decoder.</source>
        <translation>无法从解码器读取窗口状态。</translation>
    </message>
    <message>
        <source>set the decoder info failed.</source>
        <translation>设置解码器信息失败。</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>获取解码器信息失败</translation>
    </message>
    <message>
        <source>Display Control failed!</source>
        <translation>显示控制失败！</translation>
    </message>
    <message>
        <source>Show Logo failed!</source>
        <translation>显示Logo失败！</translation>
    </message>
    <message>
        <source>Hide Logo failed!</source>
        <translation>隐藏Logo失败！</translation>
    </message>
    <message>
        <source>Get screen informatrion failed!</source>
        <translation>获取屏幕信息失败！</translation>
    </message>
    <message>
        <source>Modify screen informatrion failed!</source>
        <translation>修改屏幕信息失败！</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>修改屏幕</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>All the child screen must be Normal screen!</source>
        <translation>所有子屏幕必须是普通屏幕！</translation>
    </message>
    <message>
        <source>All the child screen must have the output info!</source>
        <translation>所有子屏幕必须有输出信息！</translation>
    </message>
    <message>
        <source>All the child screen must be 1 divide!</source>
        <translation>所有子屏幕必须是1分割！</translation>
    </message>
    <message>
        <source>BNC can&apos;t be join the screen except bnc1!</source>
        <translation>除BNC1外，BNC不能参与拼接！</translation>
    </message>
    <message>
        <source>All the child screen must be the matrix decoder!</source>
        <translation>所有子屏幕必须是矩阵解码器！</translation>
    </message>
    <message>
        <source>All the child screen must be the same matrix!</source>
        <translation>所有子屏幕必须属于同一矩阵！</translation>
    </message>
    <message>
        <source>Unknow Error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>BNC2 has used, the decoding subsystem of BNC1cannot be used as a large screen.</source>
        <translation>BNC2已被使用，BNC1的解码子系统不能用作大屏。</translation>
    </message>
    <message>
        <source>All the child screen must be the same decoder!</source>
        <translation>所有子屏幕必须属于同一解码器！</translation>
    </message>
    <message>
        <source>Mode is not supported!(Mode:2*2 2*3 3*2 2*4 4*2)</source>
        <translation>不支持该模式！（模式：2*2 2*3 3*2 2*4 4*2）</translation>
    </message>
    <message>
        <source>Join Screen</source>
        <translation>拼接屏幕</translation>
    </message>
    <message>
        <source>Do you want to join the screen?</source>
        <translation>是否拼接屏幕？</translation>
    </message>
    <message>
        <source>Output distribution channel decoding, please reconfigure output</source>
        <translation>输出已分配通道解码，请重新配置输出</translation>
    </message>
    <message>
        <source>Join the big screen failed</source>
        <translation>拼接大屏失败</translation>
    </message>
    <message>
        <source>Insufficient number of the large screen monitor.</source>
        <translation>大屏监视器数量不足。</translation>
    </message>
    <message>
        <source>The decoder refused the command.</source>
        <translation>解码器拒绝了该命令。</translation>
    </message>
</context>
<context>
    <name>DlgDecoderResoluntionCfg</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Decoder Resolution:</source>
        <translation>解码分辨率：</translation>
    </message>
</context>
<context>
    <name>DlgTVWallDecOut</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Nickname:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Video Format:</source>
        <translation>视频制式：</translation>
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
        <translation>显示格式：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
</context>
<context>
    <name>DlgUpdateLogo</name>
    <message>
        <source>UpdateLogo</source>
        <translation>上传台标</translation>
    </message>
    <message>
        <source>File Path:</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>Pos:</source>
        <translation>位置：</translation>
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
        <translation>闪烁</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>Start Decode</source>
        <translation>开始解码</translation>
    </message>
    <message>
        <source>Stop Decode</source>
        <translation>停止解码</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>开始轮巡解码</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止轮巡解码</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Decoder Status</source>
        <translation>解码器状态</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Update Logo</source>
        <translation>上传台标</translation>
    </message>
    <message>
        <source>Show Logo</source>
        <translation>显示台标</translation>
    </message>
    <message>
        <source>Hide Logo</source>
        <translation>隐藏台标</translation>
    </message>
    <message>
        <source>Picture Adjust</source>
        <translation>图像调节</translation>
    </message>
    <message>
        <source>Modify screen info</source>
        <translation>修改屏幕信息</translation>
    </message>
    <message>
        <source>clear configuration</source>
        <translation>清除配置</translation>
    </message>
</context>
<context>
    <name>QDecodeStateClass</name>
    <message>
        <source>Decode State</source>
        <translation>解码状态</translation>
    </message>
    <message>
        <source>Decoder Name:</source>
        <translation>解码器名称：</translation>
    </message>
</context>
<context>
    <name>QtDecodeStateItemModel</name>
    <message>
        <source>Channel Number</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>Decode State</source>
        <translation>解码状态</translation>
    </message>
    <message>
        <source>Decode Type</source>
        <translation>解码类型</translation>
    </message>
    <message>
        <source>Packet Type</source>
        <translation>封装类型</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU占用</translation>
    </message>
</context>
<context>
    <name>TvwallSceneReal</name>
    <message>
        <source>The device refused to close it; it stays on the wall.</source>
        <translation>设备拒绝关闭，它仍留在电视墙上。</translation>
    </message>
</context>
<context>
    <name>dlgScreenPicAdjust</name>
    <message>
        <source>Picture Adjust</source>
        <translation>画面调节</translation>
    </message>
    <message>
        <source>CurrentPos:</source>
        <translation>当前位置：</translation>
    </message>
</context>
</TS>
