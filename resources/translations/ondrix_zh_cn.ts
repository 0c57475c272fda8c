<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>关于 Ondrix</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Kesto 远程 I/O 工程工具</translation>
        </message>
        <message>
            <source>Copyright (C) Tavrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source> Version </source>
            <translation> 版本 </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>第三方许可证...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>添加模块</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>标题:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>型号</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>描述</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>请输入标题</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>添加网络耦合器</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>标题:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 地址:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>内置模块</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>输入大小</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> 输出大小</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>请输入有效的 IP 地址。</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>该网络耦合器的通信设置已存在。</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>请输入标题</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>请选择网络耦合器型号。</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>自动扫描</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 地址</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>MAC 地址</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子网掩码</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>网关</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>覆盖项目</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>添加到项目</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>扫描</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>LED 闪烁</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>全部取消选择</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>正在自动扫描...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>中止</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>自动扫描失败:没有网络适配器能够发送搜索请求。</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>扫描完成。</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>自动扫描已成功完成。</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>未找到设备。</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>无法发送新的 IP 设置:没有网络适配器能够发送。目标:%1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>IP 数据修改完成</translation>
        </message>
    </context>
    <context>
        <name>BaseModule</name>
        <message>
            <source>%1 'I'</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 'II'</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 %2 is out of range; %3 is used.</source>
            <translation>%1:%2 超出范围;使用 %3。</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>输入数</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>输出数</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>输出数 %1 超过 %2 模块的容量;使用 %3。</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>参数“%1”没有项目值,不下载。目标:%2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>参数“%1”没有访问方式,不下载。目标:%2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>参数“%1”超过 64 个字,不下载。目标:%2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>参数“%1”没有访问方式,不上传。目标:%2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>产品代码</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>固件版本</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>寿命保护时间</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>模块出错时保持模块总线运行</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>主机名</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>端子 I 输入点 10/11 模式</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>端子 II 输入点 10/11 模式</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>输入大小</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>输出大小</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>数字量输入滤波时间</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>数字量输出错误模式</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>数字量输出错误值</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>模拟量输出错误模式</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>模拟量输出错误值</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>错误代码</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>转换时间</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>输入模式</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>输入刻度范围上限</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>输入刻度范围下限</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>输入滤波帧大小(0 = 禁用)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>输出模式</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>输出刻度范围上限</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>输出刻度范围下限</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>输出更新时间(0 = 禁用)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>输入最大值</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>输入最小值</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>传感器类型</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>通道检测</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>摄氏 / 华氏</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>温度偏移</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>冷端补偿来源</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>通道状态</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>数字量输入</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>脉冲输入方式</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>数字量输入极性</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI 功能</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI 1 功能</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI 2 功能</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI 3 功能</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI 4 功能</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DI A 功能</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DI B 功能</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DI Z 功能</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DI 滤波</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1 滤波</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2 滤波</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3 滤波</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4 滤波</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A 滤波</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B 滤波</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z 滤波</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>数字量输出</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO 字节 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO 状态字节 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>脉冲输出方式</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>数字量输出极性</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO 功能</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO 1 功能</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO 2 功能</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO 3 功能</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO 4 功能</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DO A 功能</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DO B 功能</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO 连接中断选项</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1 连接中断选项</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2 连接中断选项</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3 连接中断选项</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4 连接中断选项</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A 连接中断选项</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B 连接中断选项</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM 输出设置</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM 输出 D0 设置</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM 输出 D1/PB 设置</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>设置 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>设置 0 运动周期时间</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>设置 0 速度偏置</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>反向间隙补偿(脉冲)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>附加位置模数范围</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>第 1 附加位置模数范围</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>第 2 附加位置模数范围</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>附加原点偏移</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>第 1 附加原点偏移</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>第 2 附加原点偏移</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>电子齿轮</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>齿轮主轴方向限制</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>齿轮从轴(PU)方向限制</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>齿轮移动平均大小</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>齿轮跟随误差窗口</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>齿轮跟随误差超时</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>子错误代码</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>电子凸轮</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>凸轮主轴偏移</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>凸轮从轴偏移</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>凸轮启动模式(从轴启动方向)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>凸轮啮合模式(主轴)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>凸轮啮合位置(主轴)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>凸轮啮合方向(主轴)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>运动输出设置</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>运动输出设置 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>运动输出设置 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>运动输出设置 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>捕获通道使能字节 0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>捕获状态字节 0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>捕获设置</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>捕获设置 通道 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>捕获设置 通道 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>捕获设置 通道 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>捕获设置 通道 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>捕获设置 通道 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>捕获设置 通道 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>捕获值</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>捕获值 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>捕获值 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>捕获值 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>捕获值 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>捕获值 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>捕获值 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>运动触发设置</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>运动触发设置 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>运动触发设置 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>运动触发设置 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>运动触发设置 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>连接中断选项代码</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>错误代码</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>控制字</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>状态字</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>故障反应选项代码</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>运行模式</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>运行模式显示</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>位置指令值</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>内部实际位置值</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>实际位置值</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>速度指令值</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>实际速度值</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>目标位置</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>位置范围限制</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>位置范围下限</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>位置范围上限</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>原点偏移</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>软件位置限制</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>位置下限</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>位置上限</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>最大轮廓速度</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>最大电机转速</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>轮廓速度</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>轮廓加速度</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>轮廓减速度</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>快速停止减速度</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>位置编码器分辨率</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>编码器增量</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>电机转数</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>齿轮比</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>电机轴转数</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>驱动轴转数</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>进给常数</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>进给量</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>轴转数</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>回原点方式</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>回原点速度</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>搜索开关时的回原点速度</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>搜索零点时的回原点速度</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>回原点加速度</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>轮廓加加速度 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>最大加速度</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>最大减速度</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>附加实际位置值</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>第 1 附加实际位置值</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>第 2 附加实际位置值</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>附加位置编码器分辨率 增量</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>第 1 附加位置编码器分辨率 - 编码器增量</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>第 2 附加位置编码器分辨率 - 编码器增量</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>附加齿轮比 电机轴</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>第 1 附加齿轮比 - 电机轴转数</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>第 2 附加齿轮比 - 电机轴转数</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>附加进给常数 进给量</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>第 1 附加进给常数 - 进给量</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>第 2 附加进给常数 - 进给量</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>附加位置编码器分辨率 转数</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>第 1 附加位置编码器分辨率 - 电机转数</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>第 2 附加位置编码器分辨率 - 电机转数</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>附加齿轮比 驱动轴</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>第 1 附加齿轮比 - 驱动轴转数</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>第 2 附加齿轮比 - 驱动轴转数</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>附加进给常数 驱动轴</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>第 1 附加进给常数 - 驱动轴转数</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>第 2 附加进给常数 - 驱动轴转数</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>内部位置指令值</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>数字量输入</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>目标速度</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>计数器 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>计数器 0 值</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>计数器 0 计算值</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>计数器 0 控制位</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>计数器 0 初始值</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>计数器 0 模式</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>计数器 0 计算模式</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>计数器 0 采样时间</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>计数器 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>计数器 1 值</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>计数器 1 计算值</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>计数器 1 控制位</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>计数器 1 初始值</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>计数器 1 模式</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>计数器 1 计算模式</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>计数器 1 采样时间</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>计数器 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>计数器 2 值</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>计数器 2 计算值</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>计数器 2 控制位</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>计数器 2 初始值</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>计数器 2 模式</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>计数器 2 计算模式</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>计数器 2 采样时间</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>计数器 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>计数器 3 值</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>计数器 3 计算值</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>计数器 3 控制位</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>计数器 3 初始值</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>计数器 3 模式</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>计数器 3 计算模式</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>计数器 3 采样时间</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>模块模式</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>与离线比较</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>条目</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>离线值</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>在线值</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>开始比较</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1:离线不存在</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1:在线不存在</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>连接失败。无法连接到目标:%1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>比较完成。配置相同。目标:%1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>比较完成。配置不同。目标:%1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>无法读取耦合器目录“%1”;没有可用的耦合器型号。</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>产品代码“%1”不是数字;跳过该行。</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>模块目录中没有内置 I/O 端子(产品代码 0xFFFF);使用占位模块。</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>导出标签</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>PU 计数器模式</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>EIP 组件大小扩展</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>文件“%1”已存在。是否替换?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>无法在文件夹“%2”中写入文件“%1”</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>没有导出任何文件!</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>已成功将 %1 个文件“%2”导出到文件夹“%3”</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>最低版本:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2):处于离线状态,设备需使用特殊命令启用。</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2):EIP 组件大小扩展已启用。</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>为 Kesto 启用 EIP 组件大小扩展。</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>启用 EIP 组件大小扩展失败。目标:%1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>是否禁用 EIP 组件大小扩展?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>禁用 EIP 组件大小扩展失败。目标:%1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>线圈通断</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>插槽1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>开</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>关</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>插槽2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>回原点</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>运行</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>正方向侧</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>负方向侧</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>状态:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>当前速度:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>进程:</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>方向:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>速度:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>加速度:</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>减速度:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "在原点传感器的负方向侧完成运动控制回原点。"
26: "在原点传感器的正方向侧完成运动控制回原点。"</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>点动</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>启动</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>正向</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>反向</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>点动状态:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>当前速度:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>速度:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>加速度/减速度:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>定位</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>启动</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>状态:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>命令响应:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>位置控制状态:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>脉冲数:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>当前速度:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>脉冲量:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>速度:</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>加速度:</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>减速度:</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>正向</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>反向</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>平滑过渡</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>运动</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>输出模式</translation>
        </message>
        <message>
            <source>CW/CCW</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pulse/DIR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Motion Mode</source>
            <translation>运动模式</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>点动</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>定位</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>回原点</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>偏置速度:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>高速输入点设为运动功能</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>将插槽1设为运动功能</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>将插槽2设为运动功能</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>插槽 I 输入点 10 设为原点功能
插槽 I 输入点 11 设为急停功能</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>插槽 II 输入点 10 设为左限位功能
插槽 II 输入点 11 设为右限位功能</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>PWM 输出</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>PWM 时基:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>插槽1 PWM</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>启动</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>状态:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>周期:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>脉宽:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>脉冲数:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>插槽2 PWM</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>更新项目值失败。无效项:%1。必须为十六进制格式且长度为 %2</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>更新项目值失败。无效项:%1。必须为十进制格式且值在 -32768~32767 之间</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>更新项目值失败。无效项:%1。</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>网络耦合器没有输出位。目标:%1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>连接失败。请检查 IP 地址和端口是否正确</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>输出位下载完成。目标:%1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>模拟量输出下载完成。目标:%1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>此网络耦合器没有模块。目标:%1</translation>
        </message>
    </context>
    <context>
        <name>IPWidget</name>
        <message>
            <source>Form</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a valid %2. Enter four numbers from 0 to 255 separated by dots.</source>
            <translation>“%1”不是有效的%2。请输入以点分隔的四个 0 到 255 之间的数字。</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IP 地址</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 不能作为耦合器的 IP 地址:不允许使用 0.0.0.0、255.255.255.255 和组播地址(224.0.0.0 至 239.255.255.255)。</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>子网掩码</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 不是有效的子网掩码:其值为 1 的位必须从左侧起连续(例如 255.255.255.0)。</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>网关</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>不适用</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>产品代码</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>固件版本</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>寿命保护时间</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>模块出错时保持模块总线运行</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>主机名</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>端子 I 输入点 10/11 模式</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>端子 II 输入点 10/11 模式</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>输入大小</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>输出大小</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>数字量输入滤波时间</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>数字量输出错误模式</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>数字量输出错误值</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>模拟量输出错误模式</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>模拟量输出错误值</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>错误代码</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>转换时间</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>输入模式</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>输入刻度范围上限</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>输入刻度范围下限</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>输入滤波帧大小(0 = 禁用)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>输出模式</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>输出刻度范围上限</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>输出刻度范围下限</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>输出更新时间(0 = 禁用)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>输入最大值</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>输入最小值</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>传感器类型</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>通道检测</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>摄氏 / 华氏</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>温度偏移</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>冷端补偿来源</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>通道状态</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>数字量输入</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>脉冲输入方式</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>数字量输入极性</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI 功能</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI 1 功能</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI 2 功能</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI 3 功能</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI 4 功能</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DI A 功能</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DI B 功能</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DI Z 功能</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DI 滤波</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1 滤波</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2 滤波</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3 滤波</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4 滤波</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A 滤波</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B 滤波</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z 滤波</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>数字量输出</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO 字节 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO 状态字节 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>脉冲输出方式</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>数字量输出极性</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO 功能</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO 1 功能</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO 2 功能</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO 3 功能</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO 4 功能</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DO A 功能</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DO B 功能</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO 连接中断选项</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1 连接中断选项</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2 连接中断选项</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3 连接中断选项</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4 连接中断选项</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A 连接中断选项</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B 连接中断选项</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM 输出设置</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM 输出 D0 设置</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM 输出 D1/PB 设置</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>设置 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>设置 0 运动周期时间</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>设置 0 速度偏置</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>反向间隙补偿(脉冲)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>附加位置模数范围</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>第 1 附加位置模数范围</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>第 2 附加位置模数范围</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>附加原点偏移</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>第 1 附加原点偏移</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>第 2 附加原点偏移</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>电子齿轮</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>齿轮主轴方向限制</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>齿轮从轴(PU)方向限制</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>齿轮移动平均大小</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>齿轮跟随误差窗口</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>齿轮跟随误差超时</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>子错误代码</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>电子凸轮</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>凸轮主轴偏移</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>凸轮从轴偏移</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>凸轮启动模式(从轴启动方向)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>凸轮啮合模式(主轴)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>凸轮啮合位置(主轴)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>凸轮啮合方向(主轴)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>运动输出设置</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>运动输出设置 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>运动输出设置 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>运动输出设置 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>捕获通道使能字节 0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>捕获状态字节 0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>捕获设置</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>捕获设置 通道 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>捕获设置 通道 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>捕获设置 通道 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>捕获设置 通道 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>捕获设置 通道 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>捕获设置 通道 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>捕获值</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>捕获值 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>捕获值 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>捕获值 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>捕获值 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>捕获值 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>捕获值 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>运动触发设置</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>运动触发设置 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>运动触发设置 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>运动触发设置 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>运动触发设置 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>连接中断选项代码</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>错误代码</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>控制字</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>状态字</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>故障反应选项代码</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>运行模式</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>运行模式显示</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>位置指令值</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>内部实际位置值</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>实际位置值</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>速度指令值</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>实际速度值</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>目标位置</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>位置范围限制</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>位置范围下限</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>位置范围上限</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>原点偏移</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>软件位置限制</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>位置下限</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>位置上限</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>最大轮廓速度</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>最大电机转速</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>轮廓速度</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>轮廓加速度</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>轮廓减速度</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>快速停止减速度</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>位置编码器分辨率</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>编码器增量</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>电机转数</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>齿轮比</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>电机轴转数</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>驱动轴转数</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>进给常数</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>进给量</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>轴转数</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>回原点方式</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>回原点速度</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>搜索开关时的回原点速度</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>搜索零点时的回原点速度</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>回原点加速度</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>轮廓加加速度 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>最大加速度</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>最大减速度</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>附加实际位置值</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>第 1 附加实际位置值</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>第 2 附加实际位置值</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>附加位置编码器分辨率 增量</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>第 1 附加位置编码器分辨率 - 编码器增量</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>第 2 附加位置编码器分辨率 - 编码器增量</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>附加齿轮比 电机轴</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>第 1 附加齿轮比 - 电机轴转数</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>第 2 附加齿轮比 - 电机轴转数</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>附加进给常数 进给量</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>第 1 附加进给常数 - 进给量</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>第 2 附加进给常数 - 进给量</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>附加位置编码器分辨率 转数</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>第 1 附加位置编码器分辨率 - 电机转数</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>第 2 附加位置编码器分辨率 - 电机转数</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>附加齿轮比 驱动轴</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>第 1 附加齿轮比 - 驱动轴转数</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>第 2 附加齿轮比 - 驱动轴转数</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>附加进给常数 驱动轴</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>第 1 附加进给常数 - 驱动轴转数</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>第 2 附加进给常数 - 驱动轴转数</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>内部位置指令值</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>数字量输入</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>目标速度</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>计数器 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>计数器 0 值</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>计数器 0 计算值</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>计数器 0 控制位</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>计数器 0 初始值</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>计数器 0 模式</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>计数器 0 计算模式</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>计数器 0 采样时间</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>计数器 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>计数器 1 值</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>计数器 1 计算值</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>计数器 1 控制位</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>计数器 1 初始值</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>计数器 1 模式</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>计数器 1 计算模式</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>计数器 1 采样时间</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>计数器 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>计数器 2 值</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>计数器 2 计算值</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>计数器 2 控制位</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>计数器 2 初始值</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>计数器 2 模式</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>计数器 2 计算模式</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>计数器 2 采样时间</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>计数器 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>计数器 3 值</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>计数器 3 计算值</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>计数器 3 控制位</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>计数器 3 初始值</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>计数器 3 模式</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>计数器 3 计算模式</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>计数器 3 采样时间</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>模块模式</translation>
        </message>
        <message>
            <source>2 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>5 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>10 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>15 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>25 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>60 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>0.5 ms (fast conversion, one channel only)</source>
            <translation>0.5 ms(快速转换,仅限单通道)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>禁用</translation>
        </message>
        <message>
            <source>-10 V ~ 10 V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-5 V ~ 5 V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 V ~ 5 V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-20 mA ~ 20 mA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>4 mA ~ 20 mA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>J-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>N-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>U-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TXK/XK(L)-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TBP/BP A1-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TBP/BP A2-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TBP/BP A3-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>M-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT100-385</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT100-392</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT1000-385</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT1000-392</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LGNi1000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ni100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ni1000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cu50</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cu100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User-defined</source>
            <translation>用户自定义</translation>
        </message>
        <message>
            <source>0-500Ω</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>0-5KΩ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-2V-2V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-1V-1V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-500mV-500mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-250mV-250mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-125mV-125mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-62.5mV-62.5mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-31.5mV-31.5mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>JPT100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT200</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT500</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ni120</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Celsius</source>
            <translation>摄氏</translation>
        </message>
        <message>
            <source>Fahrenheit</source>
            <translation>华氏</translation>
        </message>
        <message>
            <source>Built-in temperature sensor</source>
            <translation>内置温度传感器</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>通道 0 温度</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>通道 1 温度</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>通道 2 温度</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>通道 3 温度</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>通用输入</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>简单计数器 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>双向计数器 0(A/B 相 1X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>双向计数器 0(A/B 相 2X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>双向计数器 0(A/B 相 4X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>双向计数器 0(加/减)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>双向计数器 0(脉冲/方向)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>双向计数器 1(运行/停止及复位)</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>简单计数器 2/3 运行/停止</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>简单计数器 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>双向计数器 1(A/B 相 1X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>双向计数器 1(A/B 相 2X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>双向计数器 1(A/B 相 4X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>双向计数器 1(加/减)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>双向计数器 1(脉冲/方向)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>双向计数器 0(运行/停止及复位)</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>简单计数器 0/1 运行/停止</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>模块配置已更改</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>模块总线通信错误</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>模块数量超过 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>模块电源过载</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>寿命保护超时</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>检测到未知模块</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>模块参数错误</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>内置 I/O 错误</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>发生看门狗复位</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>内部存储器错误</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>现场总线连接丢失</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>保留</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>通道 0 输入超出上限</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>通道 1 输入超出上限</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>通道 2 输入超出上限</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>通道 3 输入超出上限</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>通道 0 输入低于下限</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>通道 1 输入低于下限</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>通道 2 输入低于下限</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>通道 3 输入低于下限</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>通道 0 断线</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>通道 1 断线</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>通道 2 断线</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>通道 3 断线</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>外部 24 V 电源故障</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>参数设置错误</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>硬件故障</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>模块内部通信错误</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>通道 0 超出上限</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>通道 1 超出上限</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>通道 2 超出上限</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>通道 3 超出上限</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>通道 0 低于下限</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>通道 1 低于下限</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>通道 2 低于下限</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>通道 3 低于下限</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>通道 0 传感器开路</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>通道 1 传感器开路</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>通道 2 传感器开路</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>通道 3 传感器开路</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>冷端补偿错误</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>映射表错误</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>正常</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>超出上限</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>低于下限</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>传感器开路</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>已禁用</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>高速输出设置</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>运行状态</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>初始化模式</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>预运行模式</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>运行模式</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>LED 设置</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1 指示输入0/输入1</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1 指示 HSO1/HSO2</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>当前模式:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>线圈通断</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>PWM 输出</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>运动</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>高速输出仍在运行。是否关闭并让其继续运行?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>(第 %1 行)</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>文件末尾</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>XML 错误,第 %1 行,第 %2 列:%3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>应为 %1,但找到 %2 %3。</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>第 %2 行的 &lt;%1&gt; 不能包含元素,找到 %3 %4。</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>第 %2 行的运动组“%1”为 %3 字节;运动组最多 %4 字节。</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>第 %2 行的运动对象“%1”长 %3 字节;运动对象最多 %4 字节。</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>某成员的默认值</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1:第 %4 行 &lt;Ref&gt;“%3”的 DefaultValue %2。</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>第 %2 行的 &lt;Ref&gt;“%1”长 %3 个字;寄存器块最多 %4 个字。</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>第 %2 行的 &lt;Ref&gt;“%1”的组嵌套超过 %3 层。</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1:命令“%3”的 Number“%2”%4。</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>标签属性错误</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 的第一个属性必须是 ID。</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>缺少文件 %1。</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>无法读取文件 %1:%2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Modbus 地址信息</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>读功能码</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>写功能码</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>0 起始地址(十六进制)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>0 起始地址(十进制)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>1 起始地址(十六进制)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>1 起始地址(十进制)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>位偏移</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>值不是有效的十进制格式或超出 %1~%2 范围</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>长度应小于 %1</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>文本不能为空。</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>值应为十六进制格式。</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>值应为浮点格式。</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>通道选择</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>全部取消选择</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Modbus TCP 从站版本:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>初始化</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>在 CodeSys 中,Modbus 从站初始化的最大数量为 20。</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>选择 PLCOpenXML 文件的保存位置</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>PLCOpenXML 文件 (*.xml);; 所有文件 (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 超出通道限制,最大通道数为 127</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 超出初始化限制
 在 CodeSys 中,Modbus 从站初始化的最大数量为 20。</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>文件导出成功</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>文件写入失败</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>没有导出任何文件!</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>无法读取模块目录“%1”;没有可用的模块型号。</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>类型 %1 不是模块类型(0 到 4);跳过该行。</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>产品代码“%1”不是数字;跳过该行。</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>超过最大模块数 16。</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>超过最大供电功率 10 W,当前功耗 %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>MAC 地址:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 地址:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>子网掩码:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>网关:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>更改 IP 地址</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>连接失败。无法连接到目标:%1 IP:%2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>IP 更改仅对本项目有效。</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>更改 IP 地址(离线)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP 已更改为 %1,子网掩码为 %2,网关为 %3。目标:%4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP 已在本地更改为 %1(仅项目)。目标:%2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>无法发送新的 IP 设置:没有网络适配器能够发送。目标:%1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>操作失败。耦合器配置文件中没有参数“%1”。</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>操作失败。%1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>更新项目值失败。原因:%1。目标:%2,%3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>警告:有效值应在 %1~%2 之间。目标:%3,%4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>无法连接到网络耦合器。请检查 IP 地址是否正确。目标:%1。</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>操作失败。此耦合器当前的固件版本为“%1”。请将耦合器固件升级到“1.0.1.0”以上版本,以支持模拟量和温度模块。</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>连接失败。请检查 IP 地址和端口是否正确。</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>检测到无法识别的模块。请下载更新版本的 %1。</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>在线与离线的模块设置不同。目标:%1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>离线与在线配置不同。请根据下一个对话框修正问题。</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>操作失败。耦合器配置文件中没有参数“%1”。目标:%2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>温度</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>模拟量</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>温度/模拟量图表</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>远程修改 IP</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>子网掩码:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>网关:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>特殊命令</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>是否发送命令“%1”?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>发送命令“%1”失败。目标:%2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>命令“%1”发送成功。目标:%2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>启动监控失败。%1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>是否停止监控?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>至少有两个网络耦合器的 IP 相同。目标:%1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>在线设置与项目设置不同。目标:%1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>连接失败。目标:%1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>监控已启动。</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>监控已停止。</translation>
        </message>
    </context>
    <context>
        <name>TavrelOndrix</name>
        <message>
            <source>Ondrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IO / Modules</source>
            <translation>I/O / 模块</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>在线值</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>项目值</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>地址映射</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>插槽号 / 型号</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>通道号</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>输入字(3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>输入位(1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>输出字(4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>输出位(0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>参数</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Modbus 映射</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>电源信息</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>总功耗(5V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>总功耗(24V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>文件(&amp;F)</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>View</source>
            <translation>视图</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>在线</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>工具</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>切换语言</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>工具栏</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>项目窗口</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>日志消息</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>消息</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>另存为</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>导出标签</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>导出 PLCopenXML</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>导出 EtherNet/IP EDS</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>网络耦合器</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>模块</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>上移</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>下移</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>更改 IP(离线)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>自动扫描</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>与离线比较</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>全部下载</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>上传</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>全部上传</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>特殊命令</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>更改 IP</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>自定义温度表</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>开始监控</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>单次监控</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>停止监控</translation>
        </message>
        <message>
            <source>Shift+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modbus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About Ondrix...</source>
            <translation>关于 Ondrix...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>高速输出点设置</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>简体中文</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>繁体中文</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英语</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法语</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德语</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>意大利语</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日语</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韩语</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>波兰语</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄语</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙语</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>土耳其语</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>参数下载完成。目标:%1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>参数下载失败。目标:%1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>参数下载完成。目标:%1 及其模块</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>参数下载失败。目标:%1 及其所有模块</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>输出位/值</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>参数</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>上传(%1)完成。目标:%2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>上传(%1)失败。目标:%2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>参数上传完成。目标:%1 及其模块</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>参数上传失败。目标:%1 及其模块</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>输出位</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>监控(%1)完成。目标:%2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>监控(%1)失败。目标:%2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>选择导出标签的文件夹</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>目标:%1 出现错误。错误代码:%2。错误信息:%3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>项目已修改。是否保存?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>已创建新的空项目。</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>选择要打开的 Tavrel Ondrix 项目</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Ondrix 项目 (*.ondp);; 所有文件 (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>项目打开完成。路径:%1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>项目打开失败。路径:%1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>无法打开由较新版本 %1 创建的项目文件。当前版本:%2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>选择项目文件的保存位置</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Ondrix 项目 (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>项目保存失败。路径:%1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>项目保存完成。路径:%1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>网络耦合器添加成功,目标:%1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>添加模块“%1”失败。%2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>确定要删除 %1 吗?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>删除成功,目标:%1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>新名称:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>名称不能为空。</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>解析 Kesto.xml 失败。</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 已启动。产品版本:%2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>清除日志</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>确定要删除日志吗?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>无法加载“%1”翻译文件。</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>是否退出应用程序?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>模块配置已更改</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>模块总线通信错误</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>模块数量超过 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>模块电源过载</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>寿命保护超时</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>检测到未知模块</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>模块参数错误</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>内置 I/O 错误</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>发生看门狗复位</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>内部存储器错误</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>现场总线连接丢失</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>保留</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>通道 0 输入超出上限</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>通道 1 输入超出上限</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>通道 2 输入超出上限</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>通道 3 输入超出上限</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>通道 0 输入低于下限</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>通道 1 输入低于下限</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>通道 2 输入低于下限</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>通道 3 输入低于下限</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>通道 0 断线</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>通道 1 断线</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>通道 2 断线</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>通道 3 断线</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>外部 24 V 电源故障</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>参数设置错误</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>硬件故障</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>模块内部通信错误</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>通道 0 超出上限</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>通道 1 超出上限</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>通道 2 超出上限</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>通道 3 超出上限</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>通道 0 低于下限</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>通道 1 低于下限</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>通道 2 低于下限</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>通道 3 低于下限</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>通道 0 传感器开路</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>通道 1 传感器开路</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>通道 2 传感器开路</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>通道 3 传感器开路</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>冷端补偿错误</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>映射表错误</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>正常</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>超出上限</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>低于下限</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>传感器开路</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>已禁用</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>温度表</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>模式:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>温度值</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>模拟量值</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>导出模板</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>加载预定义温度表</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>加载</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; 模拟量模块</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>模块-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;模块</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>无法解析浮点数 %1</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>上传成功,但未找到映射表。</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>请按以下步骤操作:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. 按 </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation> 获取模板文件(pt100)</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. 编辑模板文件</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. 按 </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation> 导入编辑后的 CSV 文件</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. 按 </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation> 将表下载到模块</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>温度映射表上传成功。</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>没有可下载的温度映射表。请先导入或加载一个表。</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>温度映射表有 %1 个点,超过模块可容纳的数量 (%2)。</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>温度映射表下载成功。</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>选择要打开的模拟量/温度映射文件</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>温度映射表导入成功。文件路径:%1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>文件导入失败。%1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>表“%1”加载成功。</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>文件加载失败。%1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>选择要保存的模拟量/温度映射文件</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>温度映射表导出成功。文件路径:%1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>温度映射表模板导出成功。文件路径:%1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>模板文件复制失败。文件路径:%1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>无法识别的模式 = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>第 %1 行出错。每行应包含两个浮点数。</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>CSV 文件中未找到模式</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>异常值 %1。模拟量值必须介于 %2 和 %3 之间</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>异常值 %1 和 %2。温度值必须为递增序列</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>异常值 %1 和 %2。模拟量值不能相同</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>异常值 %1 和 %2。模拟量值必须为递增或递减序列</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>逗号分隔值 (*.csv);; 所有文件 (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>字段数为 %1,需要 %2;跳过该行。</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1,第 %2 行:%3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>非法值</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>名称中含有项目文件无法保存的字符(控制字符)。请将其删除。</translation>
        </message>
    </context>
</TS>
