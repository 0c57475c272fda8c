<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>關於 Ondrix</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Kesto 遠端 I/O 工程工具</translation>
        </message>
        <message>
            <source>Copyright (C) Tavrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source> Version </source>
            <translation> 版本 </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>第三方授權...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>新增模組</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>標題:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>型號</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>描述</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>請輸入標題</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>新增網路耦合器</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>標題:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 位址:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>內建模組</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>輸入大小</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> 輸出大小</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>請輸入有效的 IP 位址。</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>此網路耦合器的通訊設定已存在。</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>請輸入標題</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>請選擇網路耦合器型號。</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>自動掃描</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 位址</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>MAC 位址</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子網路遮罩</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>閘道</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>覆寫專案</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>加入專案</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>掃描</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>LED 閃爍</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>全部取消選取</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>正在自動掃描...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>中止</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>自動掃描失敗:沒有網路介面卡能夠傳送搜尋要求。</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>掃描完成。</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>自動掃描已成功完成。</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>找不到裝置。</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>無法傳送新的 IP 設定:沒有網路介面卡能夠傳送。目標:%1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>IP 資料修改完成</translation>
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
            <translation>%1:%2 超出範圍;使用 %3。</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>輸入數</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>輸出數</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>輸出數 %1 超過 %2 模組的容量;使用 %3。</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>參數「%1」沒有專案值,不下載。目標:%2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>參數「%1」沒有存取方式,不下載。目標:%2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>參數「%1」超過 64 個字組,不下載。目標:%2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>參數「%1」沒有存取方式,不上傳。目標:%2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>產品代碼</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>韌體版本</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>生命守護時間</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>模組錯誤時保持模組匯流排運作</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>主機名稱</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>端子 I 輸入點 10/11 模式</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>端子 II 輸入點 10/11 模式</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>輸入大小</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>輸出大小</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>數位輸入濾波時間</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>數位輸出錯誤模式</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>數位輸出錯誤值</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>類比輸出錯誤模式</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>類比輸出錯誤值</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>錯誤代碼</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>轉換時間</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>輸入模式</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>輸入刻度範圍上限</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>輸入刻度範圍下限</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>輸入濾波框大小(0 = 停用)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>輸出模式</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>輸出刻度範圍上限</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>輸出刻度範圍下限</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>輸出更新時間(0 = 停用)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>輸入最大值</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>輸入最小值</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>感測器類型</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>通道偵測</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>攝氏 / 華氏</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>溫度偏移</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>冷接點補償來源</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>通道狀態</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>數位輸入</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>脈衝輸入方式</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>數位輸入極性</translation>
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
            <translation>DI 濾波</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1 濾波</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2 濾波</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3 濾波</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4 濾波</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A 濾波</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B 濾波</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z 濾波</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>數位輸出</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO 位元組 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO 狀態位元組 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>脈衝輸出方式</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>數位輸出極性</translation>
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
            <translation>DO 連線中斷選項</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1 連線中斷選項</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2 連線中斷選項</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3 連線中斷選項</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4 連線中斷選項</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A 連線中斷選項</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B 連線中斷選項</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM 輸出設定</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM 輸出 D0 設定</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM 輸出 D1/PB 設定</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>設定 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>設定 0 運動週期時間</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>設定 0 速度偏置</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>背隙補償(脈衝)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>附加位置模數範圍</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>第 1 附加位置模數範圍</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>第 2 附加位置模數範圍</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>附加原點偏移</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>第 1 附加原點偏移</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>第 2 附加原點偏移</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>電子齒輪</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>齒輪主軸方向限制</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>齒輪從軸(PU)方向限制</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>齒輪移動平均大小</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>齒輪跟隨誤差視窗</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>齒輪跟隨誤差逾時</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>子錯誤代碼</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>電子凸輪</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>凸輪主軸偏移</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>凸輪從軸偏移</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>凸輪啟動模式(從軸啟動方向)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>凸輪嚙合模式(主軸)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>凸輪嚙合位置(主軸)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>凸輪嚙合方向(主軸)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>運動輸出設定</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>運動輸出設定 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>運動輸出設定 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>運動輸出設定 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>擷取通道致能位元組 0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>擷取狀態位元組 0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>擷取設定</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>擷取設定 通道 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>擷取設定 通道 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>擷取設定 通道 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>擷取設定 通道 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>擷取設定 通道 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>擷取設定 通道 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>擷取值</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>擷取值 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>擷取值 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>擷取值 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>擷取值 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>擷取值 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>擷取值 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>運動觸發設定</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>運動觸發設定 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>運動觸發設定 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>運動觸發設定 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>運動觸發設定 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>連線中斷選項代碼</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>錯誤代碼</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>控制字</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>狀態字</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>故障反應選項代碼</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>運轉模式</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>運轉模式顯示</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>位置命令值</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>內部實際位置值</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>實際位置值</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>速度命令值</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>實際速度值</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>目標位置</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>位置範圍限制</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>位置範圍下限</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>位置範圍上限</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>原點偏移</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>軟體位置限制</translation>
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
            <translation>最大輪廓速度</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>最大馬達轉速</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>輪廓速度</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>輪廓加速度</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>輪廓減速度</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>快速停止減速度</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>位置編碼器解析度</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>編碼器增量</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>馬達轉數</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>齒輪比</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>馬達軸轉數</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>驅動軸轉數</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>進給常數</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>進給量</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>軸轉數</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>原點復歸方式</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>原點復歸速度</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>搜尋開關時的原點復歸速度</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>搜尋零點時的原點復歸速度</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>原點復歸加速度</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>輪廓加加速度 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>最大加速度</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>最大減速度</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>附加實際位置值</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>第 1 附加實際位置值</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>第 2 附加實際位置值</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>附加位置編碼器解析度 增量</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>第 1 附加位置編碼器解析度 - 編碼器增量</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>第 2 附加位置編碼器解析度 - 編碼器增量</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>附加齒輪比 馬達軸</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>第 1 附加齒輪比 - 馬達軸轉數</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>第 2 附加齒輪比 - 馬達軸轉數</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>附加進給常數 進給量</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>第 1 附加進給常數 - 進給量</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>第 2 附加進給常數 - 進給量</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>附加位置編碼器解析度 轉數</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>第 1 附加位置編碼器解析度 - 馬達轉數</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>第 2 附加位置編碼器解析度 - 馬達轉數</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>附加齒輪比 驅動軸</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>第 1 附加齒輪比 - 驅動軸轉數</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>第 2 附加齒輪比 - 驅動軸轉數</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>附加進給常數 驅動軸</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>第 1 附加進給常數 - 驅動軸轉數</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>第 2 附加進給常數 - 驅動軸轉數</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>內部位置命令值</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>數位輸入</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>目標速度</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>計數器 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>計數器 0 值</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>計數器 0 計算值</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>計數器 0 控制位元</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>計數器 0 初始值</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>計數器 0 模式</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>計數器 0 計算模式</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>計數器 0 取樣時間</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>計數器 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>計數器 1 值</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>計數器 1 計算值</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>計數器 1 控制位元</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>計數器 1 初始值</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>計數器 1 模式</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>計數器 1 計算模式</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>計數器 1 取樣時間</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>計數器 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>計數器 2 值</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>計數器 2 計算值</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>計數器 2 控制位元</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>計數器 2 初始值</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>計數器 2 模式</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>計數器 2 計算模式</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>計數器 2 取樣時間</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>計數器 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>計數器 3 值</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>計數器 3 計算值</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>計數器 3 控制位元</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>計數器 3 初始值</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>計數器 3 模式</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>計數器 3 計算模式</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>計數器 3 取樣時間</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>模組模式</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>與離線比較</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>離線值</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>線上值</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>開始比較</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1:離線不存在</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1:線上不存在</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>連線失敗。無法連線到目標:%1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>比較完成。組態相同。目標:%1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>比較完成。組態不同。目標:%1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>無法讀取耦合器目錄「%1」;沒有可用的耦合器型號。</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>產品代碼「%1」不是數字;略過該列。</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>模組目錄中沒有內建 I/O 端子(產品代碼 0xFFFF);使用替代模組。</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>匯出標籤</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>PU 計數器模式</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>EIP 組件大小擴充</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>檔案「%1」已存在。是否取代?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>無法在資料夾「%2」中寫入檔案「%1」</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>沒有匯出任何檔案!</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>已成功將 %1 個檔案「%2」匯出到資料夾「%3」</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>最低版本:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2):處於離線狀態,裝置需使用特殊命令啟用。</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2):EIP 組件大小擴充已啟用。</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>為 Kesto 啟用 EIP 組件大小擴充。</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>啟用 EIP 組件大小擴充失敗。目標:%1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>是否停用 EIP 組件大小擴充?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>停用 EIP 組件大小擴充失敗。目標:%1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>線圈通斷</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>插槽1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>開</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>關</translation>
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
            <translation>回原點</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>執行</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>正方向側</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>負方向側</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>狀態:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>目前速度:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>進程:</translation>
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
            <translation>減速度:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "在原點感測器的負方向側完成運動控制回原點。"
26: "在原點感測器的正方向側完成運動控制回原點。"</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>寸動</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>啟動</translation>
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
            <translation>寸動狀態:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>目前速度:</translation>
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
            <translation>加速度/減速度:</translation>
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
            <translation>啟動</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>狀態:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>命令回應:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>位置控制狀態:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>脈衝數:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>目前速度:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>脈衝量:</translation>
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
            <translation>減速度:</translation>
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
            <translation>平滑過渡</translation>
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
            <translation>運動</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>輸出模式</translation>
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
            <translation>運動模式</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>寸動</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>定位</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>回原點</translation>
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
            <translation>高速輸入點設為運動功能</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>將插槽1設為運動功能</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>將插槽2設為運動功能</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>插槽 I 輸入點 10 設為原點功能
插槽 I 輸入點 11 設為急停功能</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>插槽 II 輸入點 10 設為左極限功能
插槽 II 輸入點 11 設為右極限功能</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>PWM 輸出</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>PWM 時基:</translation>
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
            <translation>啟動</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暫停</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>狀態:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>週期:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>脈寬:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>脈衝數:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>插槽2 PWM</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>繼續</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>更新專案值失敗。無效項目:%1。必須為十六進位格式且長度為 %2</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>更新專案值失敗。無效項目:%1。必須為十進位格式且值介於 -32768~32767 之間</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>更新專案值失敗。無效項目:%1。</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>網路耦合器沒有輸出位元。目標:%1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>連線失敗。請檢查 IP 位址和連接埠是否正確</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>輸出位元下載完成。目標:%1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>類比輸出下載完成。目標:%1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>此網路耦合器沒有模組。目標:%1</translation>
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
            <translation>「%1」不是有效的%2。請輸入以點分隔的四個 0 到 255 之間的數字。</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IP 位址</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 不能作為耦合器的 IP 位址:不允許使用 0.0.0.0、255.255.255.255 和多點傳送位址(224.0.0.0 至 239.255.255.255)。</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>子網路遮罩</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 不是有效的子網路遮罩:其值為 1 的位元必須從左側起連續(例如 255.255.255.0)。</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>閘道</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>不適用</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>產品代碼</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>韌體版本</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>生命守護時間</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>模組錯誤時保持模組匯流排運作</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>主機名稱</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>端子 I 輸入點 10/11 模式</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>端子 II 輸入點 10/11 模式</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>輸入大小</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>輸出大小</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>數位輸入濾波時間</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>數位輸出錯誤模式</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>數位輸出錯誤值</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>類比輸出錯誤模式</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>類比輸出錯誤值</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>錯誤代碼</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>轉換時間</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>輸入模式</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>輸入刻度範圍上限</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>輸入刻度範圍下限</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>輸入濾波框大小(0 = 停用)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>輸出模式</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>輸出刻度範圍上限</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>輸出刻度範圍下限</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>輸出更新時間(0 = 停用)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>輸入最大值</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>輸入最小值</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>感測器類型</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>通道偵測</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>攝氏 / 華氏</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>溫度偏移</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>冷接點補償來源</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>通道狀態</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>數位輸入</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>脈衝輸入方式</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>數位輸入極性</translation>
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
            <translation>DI 濾波</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1 濾波</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2 濾波</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3 濾波</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4 濾波</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A 濾波</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B 濾波</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z 濾波</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>數位輸出</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO 位元組 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO 狀態位元組 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>脈衝輸出方式</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>數位輸出極性</translation>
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
            <translation>DO 連線中斷選項</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1 連線中斷選項</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2 連線中斷選項</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3 連線中斷選項</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4 連線中斷選項</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A 連線中斷選項</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B 連線中斷選項</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM 輸出設定</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM 輸出 D0 設定</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM 輸出 D1/PB 設定</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>設定 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>設定 0 運動週期時間</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>設定 0 速度偏置</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>背隙補償(脈衝)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>附加位置模數範圍</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>第 1 附加位置模數範圍</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>第 2 附加位置模數範圍</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>附加原點偏移</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>第 1 附加原點偏移</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>第 2 附加原點偏移</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>電子齒輪</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>齒輪主軸方向限制</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>齒輪從軸(PU)方向限制</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>齒輪移動平均大小</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>齒輪跟隨誤差視窗</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>齒輪跟隨誤差逾時</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>子錯誤代碼</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>電子凸輪</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>凸輪主軸偏移</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>凸輪從軸偏移</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>凸輪啟動模式(從軸啟動方向)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>凸輪嚙合模式(主軸)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>凸輪嚙合位置(主軸)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>凸輪嚙合方向(主軸)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>運動輸出設定</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>運動輸出設定 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>運動輸出設定 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>運動輸出設定 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>擷取通道致能位元組 0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>擷取狀態位元組 0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>擷取設定</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>擷取設定 通道 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>擷取設定 通道 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>擷取設定 通道 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>擷取設定 通道 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>擷取設定 通道 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>擷取設定 通道 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>擷取值</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>擷取值 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>擷取值 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>擷取值 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>擷取值 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>擷取值 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>擷取值 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>運動觸發設定</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>運動觸發設定 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>運動觸發設定 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>運動觸發設定 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>運動觸發設定 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>連線中斷選項代碼</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>錯誤代碼</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>控制字</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>狀態字</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>故障反應選項代碼</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>運轉模式</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>運轉模式顯示</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>位置命令值</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>內部實際位置值</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>實際位置值</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>速度命令值</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>實際速度值</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>目標位置</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>位置範圍限制</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>位置範圍下限</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>位置範圍上限</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>原點偏移</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>軟體位置限制</translation>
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
            <translation>最大輪廓速度</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>最大馬達轉速</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>輪廓速度</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>輪廓加速度</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>輪廓減速度</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>快速停止減速度</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>位置編碼器解析度</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>編碼器增量</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>馬達轉數</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>齒輪比</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>馬達軸轉數</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>驅動軸轉數</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>進給常數</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>進給量</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>軸轉數</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>原點復歸方式</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>原點復歸速度</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>搜尋開關時的原點復歸速度</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>搜尋零點時的原點復歸速度</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>原點復歸加速度</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>輪廓加加速度 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>最大加速度</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>最大減速度</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>附加實際位置值</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>第 1 附加實際位置值</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>第 2 附加實際位置值</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>附加位置編碼器解析度 增量</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>第 1 附加位置編碼器解析度 - 編碼器增量</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>第 2 附加位置編碼器解析度 - 編碼器增量</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>附加齒輪比 馬達軸</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>第 1 附加齒輪比 - 馬達軸轉數</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>第 2 附加齒輪比 - 馬達軸轉數</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>附加進給常數 進給量</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>第 1 附加進給常數 - 進給量</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>第 2 附加進給常數 - 進給量</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>附加位置編碼器解析度 轉數</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>第 1 附加位置編碼器解析度 - 馬達轉數</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>第 2 附加位置編碼器解析度 - 馬達轉數</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>附加齒輪比 驅動軸</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>第 1 附加齒輪比 - 驅動軸轉數</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>第 2 附加齒輪比 - 驅動軸轉數</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>附加進給常數 驅動軸</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>第 1 附加進給常數 - 驅動軸轉數</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>第 2 附加進給常數 - 驅動軸轉數</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>內部位置命令值</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>數位輸入</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>目標速度</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>計數器 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>計數器 0 值</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>計數器 0 計算值</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>計數器 0 控制位元</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>計數器 0 初始值</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>計數器 0 模式</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>計數器 0 計算模式</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>計數器 0 取樣時間</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>計數器 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>計數器 1 值</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>計數器 1 計算值</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>計數器 1 控制位元</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>計數器 1 初始值</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>計數器 1 模式</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>計數器 1 計算模式</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>計數器 1 取樣時間</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>計數器 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>計數器 2 值</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>計數器 2 計算值</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>計數器 2 控制位元</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>計數器 2 初始值</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>計數器 2 模式</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>計數器 2 計算模式</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>計數器 2 取樣時間</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>計數器 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>計數器 3 值</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>計數器 3 計算值</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>計數器 3 控制位元</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>計數器 3 初始值</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>計數器 3 模式</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>計數器 3 計算模式</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>計數器 3 取樣時間</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>模組模式</translation>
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
            <translation>0.5 ms(快速轉換,僅限單一通道)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>停用</translation>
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
            <translation>關閉</translation>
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
            <translation>使用者自訂</translation>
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
            <translation>攝氏</translation>
        </message>
        <message>
            <source>Fahrenheit</source>
            <translation>華氏</translation>
        </message>
        <message>
            <source>Built-in temperature sensor</source>
            <translation>內建溫度感測器</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>通道 0 溫度</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>通道 1 溫度</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>通道 2 溫度</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>通道 3 溫度</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>一般輸入</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>簡易計數器 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>雙向計數器 0(A/B 相 1X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>雙向計數器 0(A/B 相 2X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>雙向計數器 0(A/B 相 4X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>雙向計數器 0(加/減)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>雙向計數器 0(脈衝/方向)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>雙向計數器 1(運轉/停止及重置)</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>簡易計數器 2/3 運轉/停止</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>簡易計數器 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>雙向計數器 1(A/B 相 1X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>雙向計數器 1(A/B 相 2X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>雙向計數器 1(A/B 相 4X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>雙向計數器 1(加/減)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>雙向計數器 1(脈衝/方向)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>雙向計數器 0(運轉/停止及重置)</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>簡易計數器 0/1 運轉/停止</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>模組組態已變更</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>模組匯流排通訊錯誤</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>模組數量超過 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>模組電源過載</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>生命守護逾時</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>偵測到未知模組</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>模組參數錯誤</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>內建 I/O 錯誤</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>發生看門狗重置</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>內部記憶體錯誤</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>現場匯流排連線中斷</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>保留</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>通道 0 輸入超出上限</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>通道 1 輸入超出上限</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>通道 2 輸入超出上限</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>通道 3 輸入超出上限</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>通道 0 輸入低於下限</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>通道 1 輸入低於下限</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>通道 2 輸入低於下限</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>通道 3 輸入低於下限</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>通道 0 斷線</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>通道 1 斷線</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>通道 2 斷線</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>通道 3 斷線</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>外部 24 V 電源故障</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>參數設定錯誤</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>硬體故障</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>模組內部通訊錯誤</translation>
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
            <translation>通道 0 低於下限</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>通道 1 低於下限</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>通道 2 低於下限</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>通道 3 低於下限</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>通道 0 感測器開路</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>通道 1 感測器開路</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>通道 2 感測器開路</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>通道 3 感測器開路</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>冷接點補償錯誤</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>對應表錯誤</translation>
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
            <translation>低於下限</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>感測器開路</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>已停用</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>高速輸出設定</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>運行狀態</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>初始化模式</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>預運行模式</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>運行模式</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>LED 設定</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1 指示輸入0/輸入1</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1 指示 HSO1/HSO2</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>目前模式:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>線圈通斷</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>PWM 輸出</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>運動</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>高速輸出仍在運行。是否關閉並讓其繼續運行?</translation>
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
            <translation>檔案結尾</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>XML 錯誤,第 %1 行,第 %2 欄:%3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>應為 %1,但找到 %2 %3。</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>第 %2 行的 &lt;%1&gt; 不可包含元素,找到 %3 %4。</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>第 %2 行的運動群組「%1」為 %3 位元組;運動群組最多 %4 位元組。</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>第 %2 行的運動物件「%1」長 %3 位元組;運動物件最多 %4 位元組。</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>某成員的預設值</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1:第 %4 行 &lt;Ref&gt;「%3」的 DefaultValue %2。</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>第 %2 行的 &lt;Ref&gt;「%1」長 %3 個字組;暫存器區塊最多 %4 個字組。</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>第 %2 行的 &lt;Ref&gt;「%1」的群組巢狀超過 %3 層。</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1:命令「%3」的 Number「%2」%4。</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>標籤屬性錯誤</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 的第一個屬性必須是 ID。</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>缺少檔案 %1。</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>無法讀取檔案 %1:%2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Modbus 位址資訊</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>讀取功能碼</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>寫入功能碼</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>0 起始位址(十六進位)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>0 起始位址(十進位)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>1 起始位址(十六進位)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>1 起始位址(十進位)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>位元偏移</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>值不是有效的十進位格式或超出 %1~%2 範圍</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>長度應小於 %1</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>文字不可為空白。</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>值應為十六進位格式。</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>值應為浮點數格式。</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>通道選擇</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>全部取消選取</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Modbus TCP 從站版本:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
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
            <translation>在 CodeSys 中,Modbus 從站初始化的最大數量為 20。</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>選擇 PLCOpenXML 檔案的儲存位置</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>PLCOpenXML 檔案 (*.xml);; 所有檔案 (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 超出通道限制,最大通道數為 127</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 超出初始化限制
 在 CodeSys 中,Modbus 從站初始化的最大數量為 20。</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>檔案匯出成功</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>檔案寫入失敗</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>沒有匯出任何檔案!</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>無法讀取模組目錄「%1」;沒有可用的模組型號。</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>類型 %1 不是模組類型(0 到 4);略過該列。</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>產品代碼「%1」不是數字;略過該列。</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>超過最大模組數 16。</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>超過最大供電功率 10 W,目前功耗 %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>MAC 位址:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 位址:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>子網路遮罩:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>閘道:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>變更 IP 位址</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>連線失敗。無法連線到目標:%1 IP:%2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>IP 變更僅對此專案有效。</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>變更 IP 位址(離線)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP 已變更為 %1,子網路遮罩為 %2,閘道為 %3。目標:%4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP 已在本機變更為 %1(僅專案)。目標:%2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>無法傳送新的 IP 設定:沒有網路介面卡能夠傳送。目標:%1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>操作失敗。耦合器設定檔中沒有參數「%1」。</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>操作失敗。%1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>更新專案值失敗。原因:%1。目標:%2,%3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>警告:有效值應介於 %1~%2 之間。目標:%3,%4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>無法連線到網路耦合器。請檢查 IP 位址是否正確。目標:%1。</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>操作失敗。此耦合器目前的韌體版本為「%1」。請將耦合器韌體更新至「1.0.1.0」以上版本,以支援類比和溫度模組。</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>連線失敗。請檢查 IP 位址和連接埠是否正確。</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>偵測到無法辨識的模組。請下載較新版本的 %1。</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>線上與離線的模組設定不同。目標:%1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>離線與線上組態不同。請依照下一個對話方塊修正問題。</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>操作失敗。耦合器設定檔中沒有參數「%1」。目標:%2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>溫度</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>類比</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>溫度/類比圖表</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>遠端修改 IP</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>子網路遮罩:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>閘道:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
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
            <translation>傳送</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>是否傳送命令「%1」?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>傳送命令「%1」失敗。目標:%2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>命令「%1」傳送成功。目標:%2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>啟動監控失敗。%1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>是否停止監控?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>至少有兩個網路耦合器的 IP 相同。目標:%1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>線上設定與專案設定不同。目標:%1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>連線失敗。目標:%1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>監控已啟動。</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>監控已停止。</translation>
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
            <translation>I/O / 模組</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名稱</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>線上值</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>專案值</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>位址對應表</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>插槽編號 / 型號</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>通道編號</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>輸入字組(3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>輸入位元(1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>輸出字組(4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>輸出位元(0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>參數</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Modbus 對應</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>電源資訊</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>總功耗(5V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>總功耗(24V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>檔案(&amp;F)</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>View</source>
            <translation>檢視</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>線上</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>工具</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>切換語言</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>說明</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>工具列</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>專案視窗</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>日誌訊息</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>訊息</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開啟</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>開新專案</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>另存新檔</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>匯出標籤</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>匯出 PLCopenXML</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>匯出 EtherNet/IP EDS</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>網路耦合器</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>模組</translation>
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
            <translation>刪除</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>重新命名</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>變更 IP(離線)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>自動掃描</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>與離線比較</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>下載</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>全部下載</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>上傳</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>全部上傳</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>特殊命令</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>變更 IP</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>自訂溫度表</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>開始監控</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>單次監控</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>停止監控</translation>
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
            <translation>關於 Ondrix...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>高速輸出點設定</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>簡體中文</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英文</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法文</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德文</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>義大利文</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日文</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韓文</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>波蘭文</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄文</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙文</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>土耳其文</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>參數下載完成。目標:%1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>參數下載失敗。目標:%1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>參數下載完成。目標:%1 及其模組</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>參數下載失敗。目標:%1 及其所有模組</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>輸出位元/值</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>參數</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>上傳(%1)完成。目標:%2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>上傳(%1)失敗。目標:%2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>參數上傳完成。目標:%1 及其模組</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>參數上傳失敗。目標:%1 及其模組</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>輸出位元</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>監控(%1)完成。目標:%2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>監控(%1)失敗。目標:%2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>選擇匯出標籤的資料夾</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>目標:%1 發生錯誤。錯誤代碼:%2。錯誤訊息:%3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>專案已修改。是否儲存?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>已建立新的空白專案。</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>選擇要開啟的 Tavrel Ondrix 專案</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Ondrix 專案 (*.ondp);; 所有檔案 (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>專案開啟完成。路徑:%1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>專案開啟失敗。路徑:%1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>無法開啟由較新版本 %1 建立的專案檔。目前版本:%2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>選擇專案檔的儲存位置</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Ondrix 專案 (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>專案儲存失敗。路徑:%1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>專案儲存完成。路徑:%1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>網路耦合器新增成功,目標:%1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>新增模組「%1」失敗。%2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>確定要刪除 %1 嗎?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>刪除成功,目標:%1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>新名稱:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>名稱不可為空白。</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>解析 Kesto.xml 失敗。</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 已啟動。產品版本:%2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>清除日誌</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>確定要刪除日誌嗎?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>無法載入「%1」翻譯檔。</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>是否結束應用程式?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>模組組態已變更</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>模組匯流排通訊錯誤</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>模組數量超過 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>模組電源過載</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>生命守護逾時</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>偵測到未知模組</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>模組參數錯誤</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>內建 I/O 錯誤</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>發生看門狗重置</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>內部記憶體錯誤</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>現場匯流排連線中斷</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>保留</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>通道 0 輸入超出上限</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>通道 1 輸入超出上限</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>通道 2 輸入超出上限</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>通道 3 輸入超出上限</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>通道 0 輸入低於下限</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>通道 1 輸入低於下限</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>通道 2 輸入低於下限</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>通道 3 輸入低於下限</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>通道 0 斷線</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>通道 1 斷線</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>通道 2 斷線</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>通道 3 斷線</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>外部 24 V 電源故障</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>參數設定錯誤</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>硬體故障</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>模組內部通訊錯誤</translation>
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
            <translation>通道 0 低於下限</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>通道 1 低於下限</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>通道 2 低於下限</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>通道 3 低於下限</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>通道 0 感測器開路</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>通道 1 感測器開路</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>通道 2 感測器開路</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>通道 3 感測器開路</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>冷接點補償錯誤</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>對應表錯誤</translation>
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
            <translation>低於下限</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>感測器開路</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>已停用</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>溫度表</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>模式:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>溫度值</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>類比值</translation>
        </message>
        <message>
            <source>File</source>
            <translation>檔案</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>匯入</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>匯出範本</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>載入預先定義的溫度表</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>載入</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; 類比模組</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>模組-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;模組</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>無法解析浮點數 %1</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>上傳成功,但未找到對應表。</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>請依下列步驟操作:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. 按 </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation> 取得範本檔案(pt100)</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. 編輯範本檔案</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. 按 </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation> 匯入編輯後的 CSV 檔案</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. 按 </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation> 將表下載到模組</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>溫度對應表上傳成功。</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>沒有可下載的溫度對應表。請先匯入或載入一個表。</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>溫度對應表有 %1 個點,超過模組可容納的數量 (%2)。</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>溫度對應表下載成功。</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>選擇要開啟的類比/溫度對應檔案</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>溫度對應表匯入成功。檔案路徑:%1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>檔案匯入失敗。%1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>表「%1」載入成功。</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>檔案載入失敗。%1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>選擇要儲存的類比/溫度對應檔案</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>溫度對應表匯出成功。檔案路徑:%1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>溫度對應表範本匯出成功。檔案路徑:%1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>範本檔案複製失敗。檔案路徑:%1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>匯出</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>無法識別的模式 = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>第 %1 行出錯。每列應包含兩個浮點數。</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>CSV 檔案中找不到模式</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>異常值 %1。類比值必須介於 %2 和 %3 之間</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>異常值 %1 和 %2。溫度值必須為遞增序列</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>異常值 %1 和 %2。類比值不能相同</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>異常值 %1 和 %2。類比值必須為遞增或遞減序列</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>逗號分隔值 (*.csv);; 所有檔案 (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>欄位數為 %1,需要 %2;略過該列。</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1,第 %2 列:%3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>不合法的值</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>名稱中含有專案檔案無法儲存的字元(控制字元)。請將其刪除。</translation>
        </message>
    </context>
</TS>
