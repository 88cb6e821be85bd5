<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
<context>
    <name>CTvwallStreamModelEx</name>
    <message>
        <source>Matrix Signal</source>
        <translation>矩阵信号</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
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
    <name>CDecoderResolutionCfg</name>
    <message>
        <source>Failed to save the decoder resolution.</source>
        <translation>保存解码分辨率失败。</translation>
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
    <name>CTVWallDecOut</name>
    <message>
        <source>Nick name cannot be empty.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Nick name cannot contain the following symbol (').</source>
        <translation>名称不能包含以下字符（'）。</translation>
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
<context>
    <name>CScreenPicAdjust</name>
    <message>
        <source>Picture Adjust failed</source>
        <translation>画面调节失败</translation>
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
</TS>
