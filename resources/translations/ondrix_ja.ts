<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>Ondrixについて</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Kesto リモートI/O用エンジニアリングツール</translation>
        </message>
        <message>
            <source>Copyright (C) Tavrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source> Version </source>
            <translation> バージョン </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>サードパーティのライセンス...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>モジュールの追加</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>タイトル:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>型式</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>説明</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>タイトルを入力してください。</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>ネットワークカプラの追加</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>タイトル:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IPアドレス:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>内蔵モジュール</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>入力サイズ</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> 出力サイズ</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>有効なIPアドレスを入力してください。</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>このネットワークカプラの通信設定は既に存在します。</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>タイトルを入力してください。</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>ネットワークカプラの型式を選択してください。</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>自動スキャン</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IPアドレス</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>MACアドレス</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>サブネットマスク</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>ゲートウェイ</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>プロジェクトを上書き</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>プロジェクトに追加</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>スキャン</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>LED点滅</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>すべて選択</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>すべて選択解除</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>自動スキャン中...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>中止</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>自動スキャンに失敗しました: 検索を送信できるネットワークアダプタがありません。</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>スキャンが完了しました。</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>自動スキャンが正常に完了しました。</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>デバイスが見つかりません。</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>変更</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>新しいIP設定を送信できませんでした: 送信できるネットワークアダプタがありません。対象: %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>IPデータの変更が完了しました。</translation>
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
            <translation>%1: %2 は範囲外です。%3 を使用します。</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>入力数</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>出力数</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>出力数 %1 は %2 モジュールの上限を超えています。%3 を使用します。</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>パラメータ '%1' にはプロジェクト値がないため、ダウンロードされません。対象: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>パラメータ '%1' にはアクセス方法がないため、ダウンロードされません。対象: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>パラメータ '%1' は64ワードを超えるため、ダウンロードされません。対象: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>パラメータ '%1' にはアクセス方法がないため、アップロードされません。対象: %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>製品コード</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>ファームウェアリビジョン</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>ライフガード時間</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>モジュールエラー時もモジュールバスを継続</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>ホスト名</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>端子I 入力点10/11のモード</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>端子II 入力点10/11のモード</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>入力サイズ</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>出力サイズ</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>デジタル入力フィルタ時間</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>デジタル出力エラーモード</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>デジタル出力エラー値</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>アナログ出力エラーモード</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>アナログ出力エラー値</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>エラーコード</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>変換時間</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>入力モード</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>入力スケール範囲の上限</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>入力スケール範囲の下限</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>入力フィルタフレームサイズ(0 = 無効)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>出力モード</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>出力スケール範囲の上限</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>出力スケール範囲の下限</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>出力更新時間(0 = 無効)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>入力最大値</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>入力最小値</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>センサ種類</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>チャンネル検出</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>摂氏 / 華氏</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>温度オフセット</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>冷接点補償ソース</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>チャンネル状態</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>デジタル入力</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>パルス入力方式</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>デジタル入力極性</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI機能</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI1機能</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI2機能</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI3機能</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI4機能</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DIA機能</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DIB機能</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DIZ機能</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DIフィルタ</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI1フィルタ</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI2フィルタ</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI3フィルタ</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI4フィルタ</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DIAフィルタ</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DIBフィルタ</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DIZフィルタ</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>デジタル出力</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DOバイト0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DOステータスバイト0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>パルス出力方式</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>デジタル出力極性</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO機能</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO1機能</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO2機能</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO3機能</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO4機能</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DOA機能</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DOB機能</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO接続断時オプション</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO1 接続断時オプション</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO2 接続断時オプション</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO3 接続断時オプション</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO4 接続断時オプション</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DOA 接続断時オプション</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DOB 接続断時オプション</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM出力設定</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM出力D0設定</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM出力D1/PB設定</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>設定0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>設定0 モーション周期</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>設定0 速度バイアス</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>バックラッシ補正(パルス)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>追加位置モジュロ範囲</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>第1追加位置モジュロ範囲</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>第2追加位置モジュロ範囲</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>追加原点オフセット</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>第1追加原点オフセット</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>第2追加原点オフセット</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>電子ギア</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>ギア マスタ方向制限</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>ギア スレーブ(PU)方向制限</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>ギア 移動平均サイズ</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>ギア 追従誤差ウィンドウ</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>ギア 追従誤差タイムアウト</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>サブエラーコード</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>電子カム</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>カム マスタオフセット</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>カム スレーブオフセット</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>カム 開始モード(スレーブ開始方向)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>カム 噛合いモード(マスタ)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>カム 噛合い位置(マスタ)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>カム 噛合い方向(マスタ)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>モーション出力設定</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>モーション出力設定0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>モーション出力設定1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>モーション出力設定2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>キャプチャチャンネル有効バイト0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>キャプチャステータスバイト0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>キャプチャ設定</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>キャプチャ設定 チャンネル0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>キャプチャ設定 チャンネル1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>キャプチャ設定 チャンネル2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>キャプチャ設定 チャンネル3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>キャプチャ設定 チャンネル4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>キャプチャ設定 チャンネル5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>キャプチャ値</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>キャプチャ値0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>キャプチャ値1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>キャプチャ値2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>キャプチャ値3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>キャプチャ値4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>キャプチャ値5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>モーショントリガ設定</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>モーショントリガ設定0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>モーショントリガ設定1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>モーショントリガ設定2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>モーショントリガ設定3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>接続断時オプションコード</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>エラーコード</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>コントロールワード</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>ステータスワード</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>故障時動作オプションコード</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>運転モード</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>運転モード表示</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>位置指令値</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>内部位置実値</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>位置実値</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>速度指令値</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>速度実値</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>目標位置</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>位置範囲制限</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>位置範囲下限</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>位置範囲上限</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>原点オフセット</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>ソフトウェア位置制限</translation>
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
            <translation>最大プロファイル速度</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>最大モータ速度</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>プロファイル速度</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>プロファイル加速度</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>プロファイル減速度</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>クイックストップ減速度</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>位置エンコーダ分解能</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>エンコーダインクリメント</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>モータ回転数</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>ギア比</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>モータ軸回転数</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>駆動軸回転数</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>送り定数</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>送り量</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>軸回転数</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>原点復帰方法</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>原点復帰速度</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>スイッチ検索時の原点復帰速度</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>ゼロ点検索時の原点復帰速度</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>原点復帰加速度</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>プロファイル躍度1</translation>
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
            <translation>追加位置実値</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>第1追加位置実値</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>第2追加位置実値</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>追加位置エンコーダ分解能 インクリメント</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>第1追加位置エンコーダ分解能 - エンコーダインクリメント</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>第2追加位置エンコーダ分解能 - エンコーダインクリメント</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>追加ギア比 モータ軸</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>第1追加ギア比 - モータ軸回転数</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>第2追加ギア比 - モータ軸回転数</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>追加送り定数 送り量</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>第1追加送り定数 - 送り量</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>第2追加送り定数 - 送り量</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>追加位置エンコーダ分解能 回転数</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>第1追加位置エンコーダ分解能 - モータ回転数</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>第2追加位置エンコーダ分解能 - モータ回転数</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>追加ギア比 駆動軸</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>第1追加ギア比 - 駆動軸回転数</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>第2追加ギア比 - 駆動軸回転数</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>追加送り定数 駆動軸</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>第1追加送り定数 - 駆動軸回転数</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>第2追加送り定数 - 駆動軸回転数</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>内部位置指令値</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>デジタル入力</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>目標速度</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>カウンタ0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>カウンタ0 値</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>カウンタ0 演算値</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>カウンタ0 制御ビット</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>カウンタ0 初期値</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>カウンタ0 モード</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>カウンタ0 演算モード</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>カウンタ0 サンプリング時間</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>カウンタ1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>カウンタ1 値</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>カウンタ1 演算値</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>カウンタ1 制御ビット</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>カウンタ1 初期値</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>カウンタ1 モード</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>カウンタ1 演算モード</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>カウンタ1 サンプリング時間</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>カウンタ2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>カウンタ2 値</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>カウンタ2 演算値</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>カウンタ2 制御ビット</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>カウンタ2 初期値</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>カウンタ2 モード</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>カウンタ2 演算モード</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>カウンタ2 サンプリング時間</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>カウンタ3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>カウンタ3 値</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>カウンタ3 演算値</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>カウンタ3 制御ビット</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>カウンタ3 初期値</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>カウンタ3 モード</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>カウンタ3 演算モード</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>カウンタ3 サンプリング時間</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>モジュールモード</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>オフラインと比較</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>オフライン値</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>オンライン値</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>比較開始</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1: オフラインに存在しません</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1: オンラインに存在しません</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>接続に失敗しました。対象に接続できません: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>比較が完了しました。構成は同じです。対象: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>比較が完了しました。構成が異なります。対象: %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>カプラカタログ '%1' を読み込めません。使用できるカプラ型式がありません。</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>製品コード '%1' は数値ではありません。この行はスキップされます。</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>モジュールカタログに内蔵I/O端子(製品コード 0xFFFF)がありません。代替モジュールを使用します。</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>タグのエクスポート</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>PUカウンタモード</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>EIPアセンブリサイズ拡張</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>ファイル '%1' は既に存在します。置き換えますか?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>フォルダー '%2' にファイル '%1' を書き込めませんでした</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>ファイルはエクスポートされませんでした。</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>%1 個のファイル '%2' をフォルダー '%3' にエクスポートしました</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>最小リビジョン:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2): オフラインです。デバイスを有効にするには特殊コマンドを使用する必要があります。</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2): EIPアセンブリサイズ拡張はすでに有効です。</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Kesto のEIPアセンブリサイズ拡張を有効にします。</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>EIPアセンブリサイズ拡張を有効にできませんでした。対象: %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>EIPアセンブリサイズ拡張を無効にしますか?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>EIPアセンブリサイズ拡張を無効にできませんでした。対象: %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>コイルのオン/オフ</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>スロット1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>オン</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>スロット2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>原点復帰</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>実行</translation>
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
            <translation>ステータス:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>現在速度:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>進行状況:</translation>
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
            <translation>23: "原点センサの負方向側で原点復帰を完了します。"
26: "原点センサの正方向側で原点復帰を完了します。"</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>JOG運転</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>正転</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>逆転</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>JOG状態:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>現在速度:</translation>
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
            <translation>位置決め</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>ステータス:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>コマンド応答:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>位置制御ステータス:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>パルス数:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>現在速度:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>パルス量:</translation>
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
            <translation>正転</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>逆転</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>ブレンディング</translation>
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
            <translation>モーション</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>出力モード</translation>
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
            <translation>モーションモード</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>JOG運転</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置決め</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>原点復帰</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>バイアス速度:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>高速入力点をモーション機能に設定</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>スロット1をモーション機能に設定</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>スロット2をモーション機能に設定</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>スロットI 入力点10 は原点機能に設定されます
スロットI 入力点11 は非常停止機能に設定されます</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>スロットII 入力点10 は左リミット機能に設定されます
スロットII 入力点11 は右リミット機能に設定されます</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>PWM出力</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>PWMタイムベース:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>スロット1 PWM</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>一時停止</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>状態:</translation>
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
            <translation>パルス幅:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>パルス数:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>スロット2 PWM</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>再開</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>プロジェクト値を更新できませんでした。無効な項目: %1。長さ %2 の16進形式で入力してください</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>プロジェクト値を更新できませんでした。無効な項目: %1。-32768~32767 の10進形式で入力してください</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>プロジェクト値を更新できませんでした。無効な項目: %1。</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>ネットワークカプラに出力ビットがありません。対象: %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>接続に失敗しました。IPアドレスとポートが正しいか確認してください</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>出力ビットのダウンロードが完了しました。対象: %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>アナログ出力のダウンロードが完了しました。対象: %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>このネットワークカプラにはモジュールがありません。対象: %1</translation>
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
            <translation>"%1" は有効な%2ではありません。0~255 の数値を4つ、ドットで区切って入力してください。</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IPアドレス</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 はカプラのIPアドレスにできません: 0.0.0.0、255.255.255.255 およびマルチキャストアドレス(224.0.0.0~239.255.255.255)は使用できません。</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>サブネットマスク</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 は有効なサブネットマスクではありません: 1 のビットは左から連続している必要があります(例: 255.255.255.0)。</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>ゲートウェイ</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>該当なし</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>製品コード</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>ファームウェアリビジョン</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>ライフガード時間</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>モジュールエラー時もモジュールバスを継続</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>ホスト名</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>端子I 入力点10/11のモード</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>端子II 入力点10/11のモード</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>入力サイズ</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>出力サイズ</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>デジタル入力フィルタ時間</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>デジタル出力エラーモード</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>デジタル出力エラー値</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>アナログ出力エラーモード</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>アナログ出力エラー値</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>エラーコード</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>変換時間</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>入力モード</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>入力スケール範囲の上限</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>入力スケール範囲の下限</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>入力フィルタフレームサイズ(0 = 無効)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>出力モード</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>出力スケール範囲の上限</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>出力スケール範囲の下限</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>出力更新時間(0 = 無効)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>入力最大値</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>入力最小値</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>センサ種類</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>チャンネル検出</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>摂氏 / 華氏</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>温度オフセット</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>冷接点補償ソース</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>チャンネル状態</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>デジタル入力</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>パルス入力方式</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>デジタル入力極性</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI機能</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI1機能</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI2機能</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI3機能</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI4機能</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DIA機能</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DIB機能</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DIZ機能</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DIフィルタ</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI1フィルタ</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI2フィルタ</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI3フィルタ</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI4フィルタ</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DIAフィルタ</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DIBフィルタ</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DIZフィルタ</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>デジタル出力</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DOバイト0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DOステータスバイト0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>パルス出力方式</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>デジタル出力極性</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO機能</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO1機能</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO2機能</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO3機能</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO4機能</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DOA機能</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DOB機能</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO接続断時オプション</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO1 接続断時オプション</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO2 接続断時オプション</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO3 接続断時オプション</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO4 接続断時オプション</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DOA 接続断時オプション</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DOB 接続断時オプション</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM出力設定</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM出力D0設定</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM出力D1/PB設定</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>設定0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>設定0 モーション周期</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>設定0 速度バイアス</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>バックラッシ補正(パルス)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>追加位置モジュロ範囲</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>第1追加位置モジュロ範囲</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>第2追加位置モジュロ範囲</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>追加原点オフセット</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>第1追加原点オフセット</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>第2追加原点オフセット</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>電子ギア</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>ギア マスタ方向制限</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>ギア スレーブ(PU)方向制限</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>ギア 移動平均サイズ</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>ギア 追従誤差ウィンドウ</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>ギア 追従誤差タイムアウト</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>サブエラーコード</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>電子カム</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>カム マスタオフセット</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>カム スレーブオフセット</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>カム 開始モード(スレーブ開始方向)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>カム 噛合いモード(マスタ)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>カム 噛合い位置(マスタ)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>カム 噛合い方向(マスタ)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>モーション出力設定</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>モーション出力設定0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>モーション出力設定1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>モーション出力設定2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>キャプチャチャンネル有効バイト0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>キャプチャステータスバイト0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>キャプチャ設定</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>キャプチャ設定 チャンネル0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>キャプチャ設定 チャンネル1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>キャプチャ設定 チャンネル2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>キャプチャ設定 チャンネル3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>キャプチャ設定 チャンネル4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>キャプチャ設定 チャンネル5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>キャプチャ値</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>キャプチャ値0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>キャプチャ値1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>キャプチャ値2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>キャプチャ値3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>キャプチャ値4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>キャプチャ値5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>モーショントリガ設定</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>モーショントリガ設定0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>モーショントリガ設定1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>モーショントリガ設定2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>モーショントリガ設定3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>接続断時オプションコード</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>エラーコード</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>コントロールワード</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>ステータスワード</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>故障時動作オプションコード</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>運転モード</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>運転モード表示</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>位置指令値</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>内部位置実値</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>位置実値</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>速度指令値</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>速度実値</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>目標位置</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>位置範囲制限</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>位置範囲下限</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>位置範囲上限</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>原点オフセット</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>ソフトウェア位置制限</translation>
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
            <translation>最大プロファイル速度</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>最大モータ速度</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>プロファイル速度</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>プロファイル加速度</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>プロファイル減速度</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>クイックストップ減速度</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>位置エンコーダ分解能</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>エンコーダインクリメント</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>モータ回転数</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>ギア比</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>モータ軸回転数</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>駆動軸回転数</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>送り定数</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>送り量</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>軸回転数</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>原点復帰方法</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>原点復帰速度</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>スイッチ検索時の原点復帰速度</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>ゼロ点検索時の原点復帰速度</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>原点復帰加速度</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>プロファイル躍度1</translation>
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
            <translation>追加位置実値</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>第1追加位置実値</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>第2追加位置実値</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>追加位置エンコーダ分解能 インクリメント</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>第1追加位置エンコーダ分解能 - エンコーダインクリメント</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>第2追加位置エンコーダ分解能 - エンコーダインクリメント</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>追加ギア比 モータ軸</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>第1追加ギア比 - モータ軸回転数</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>第2追加ギア比 - モータ軸回転数</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>追加送り定数 送り量</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>第1追加送り定数 - 送り量</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>第2追加送り定数 - 送り量</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>追加位置エンコーダ分解能 回転数</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>第1追加位置エンコーダ分解能 - モータ回転数</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>第2追加位置エンコーダ分解能 - モータ回転数</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>追加ギア比 駆動軸</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>第1追加ギア比 - 駆動軸回転数</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>第2追加ギア比 - 駆動軸回転数</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>追加送り定数 駆動軸</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>第1追加送り定数 - 駆動軸回転数</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>第2追加送り定数 - 駆動軸回転数</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>内部位置指令値</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>デジタル入力</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>目標速度</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>カウンタ0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>カウンタ0 値</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>カウンタ0 演算値</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>カウンタ0 制御ビット</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>カウンタ0 初期値</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>カウンタ0 モード</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>カウンタ0 演算モード</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>カウンタ0 サンプリング時間</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>カウンタ1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>カウンタ1 値</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>カウンタ1 演算値</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>カウンタ1 制御ビット</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>カウンタ1 初期値</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>カウンタ1 モード</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>カウンタ1 演算モード</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>カウンタ1 サンプリング時間</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>カウンタ2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>カウンタ2 値</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>カウンタ2 演算値</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>カウンタ2 制御ビット</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>カウンタ2 初期値</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>カウンタ2 モード</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>カウンタ2 演算モード</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>カウンタ2 サンプリング時間</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>カウンタ3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>カウンタ3 値</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>カウンタ3 演算値</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>カウンタ3 制御ビット</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>カウンタ3 初期値</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>カウンタ3 モード</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>カウンタ3 演算モード</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>カウンタ3 サンプリング時間</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>モジュールモード</translation>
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
            <translation>0.5 ms(高速変換、1チャンネルのみ)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>無効</translation>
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
            <translation>オフ</translation>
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
            <translation>ユーザー定義</translation>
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
            <translation>摂氏</translation>
        </message>
        <message>
            <source>Fahrenheit</source>
            <translation>華氏</translation>
        </message>
        <message>
            <source>Built-in temperature sensor</source>
            <translation>内蔵温度センサ</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>チャンネル0の温度</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>チャンネル1の温度</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>チャンネル2の温度</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>チャンネル3の温度</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>汎用入力</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>シンプルカウンタ 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>双方向カウンタ0(A/B相 1X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>双方向カウンタ0(A/B相 2X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>双方向カウンタ0(A/B相 4X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>双方向カウンタ0(アップ/ダウン)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>双方向カウンタ0(パルス/方向)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>双方向カウンタ1(ラン/ストップ・リセット)</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>シンプルカウンタ 2/3 ラン/ストップ</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>シンプルカウンタ 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>双方向カウンタ1(A/B相 1X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>双方向カウンタ1(A/B相 2X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>双方向カウンタ1(A/B相 4X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>双方向カウンタ1(アップ/ダウン)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>双方向カウンタ1(パルス/方向)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>双方向カウンタ0(ラン/ストップ・リセット)</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>シンプルカウンタ 0/1 ラン/ストップ</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>モジュール構成が変更されました</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>モジュールバス通信エラー</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>モジュール数が16を超えています</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>モジュール電源の過負荷</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>ライフガードタイムアウト</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>不明なモジュールを検出しました</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>モジュールパラメータエラー</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>内蔵I/Oエラー</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>ウォッチドッグリセットが発生しました</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>内部メモリエラー</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>フィールドバス接続が切断されました</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>予約</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>チャンネル0入力範囲超過</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>チャンネル1入力範囲超過</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>チャンネル2入力範囲超過</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>チャンネル3入力範囲超過</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>チャンネル0入力範囲未満</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>チャンネル1入力範囲未満</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>チャンネル2入力範囲未満</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>チャンネル3入力範囲未満</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>チャンネル0断線</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>チャンネル1断線</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>チャンネル2断線</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>チャンネル3断線</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>外部24V電源異常</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>パラメータ設定エラー</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>ハードウェア故障</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>モジュール内部通信エラー</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>チャンネル0範囲超過</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>チャンネル1範囲超過</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>チャンネル2範囲超過</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>チャンネル3範囲超過</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>チャンネル0範囲未満</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>チャンネル1範囲未満</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>チャンネル2範囲未満</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>チャンネル3範囲未満</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>チャンネル0センサ断線</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>チャンネル1センサ断線</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>チャンネル2センサ断線</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>チャンネル3センサ断線</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>冷接点補償エラー</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>マッピングテーブルエラー</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>正常</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>範囲超過</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>範囲未満</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>センサ断線</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>無効</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>高速出力の設定</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>動作状態</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>初期化モード</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>プリオペレーションモード</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>オペレーションモード</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>LED設定</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1 を入力0/入力1に割り当て</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1 を HSO1/HSO2 に割り当て</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>現在のモード:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>コイルのオン/オフ</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>PWM出力</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>モーション</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>高速出力がまだ動作中です。動作させたまま閉じますか?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>(%1 行目)</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>ファイルの終わり</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>XMLエラー(%1 行目、%2 列目): %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>%1 が必要ですが、%2 が見つかりました %3。</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>%2 行目の &lt;%1&gt; には要素を含められませんが、%3 が見つかりました %4。</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>%2 行目のモーショングループ "%1" は %3 バイトです。モーショングループは最大 %4 バイトです。</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>%2 行目のモーションオブジェクト "%1" は %3 バイトです。モーションオブジェクトは最大 %4 バイトです。</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>メンバーの既定値</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1: %4 行目の &lt;Ref&gt; "%3" の DefaultValue %2。</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>%2 行目の &lt;Ref&gt; "%1" は %3 ワードです。レジスタブロックは最大 %4 ワードです。</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>%2 行目の &lt;Ref&gt; "%1" はグループの入れ子が %3 階層を超えています。</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1: コマンド "%3" の Number "%2" %4。</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>タグの属性が正しくありません</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 の最初の属性は ID でなければなりません。</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>ファイル %1 がありません。</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>ファイル %1 を読み込めません: %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Modbus アドレス情報</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>読み出しファンクションコード</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>書き込みファンクションコード</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>0ベースアドレス(16進)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>0ベースアドレス(10進)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>1ベースアドレス(16進)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>1ベースアドレス(10進)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>ビットオフセット</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>値が有効な10進形式でないか、%1~%2 の範囲外です</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>長さは %1 未満にしてください</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>テキストを空にすることはできません。</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>値は16進形式で入力してください。</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>値は浮動小数点形式で入力してください。</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>チャンネルの選択</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>すべて選択</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>すべて選択解除</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Modbus TCP スレーブのバージョン:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>チャンネル</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>初期化</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>CodeSys では、Modbus スレーブの初期化は最大 20 個です。</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>PLCOpenXML ファイルの保存先を選択</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>PLCOpenXML ファイル (*.xml);; すべてのファイル (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 はチャンネル数の上限を超えています。チャンネル数は最大 127 です</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 は初期化数の上限を超えています
 CodeSys では、Modbus スレーブの初期化は最大 20 個です。</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>ファイルをエクスポートしました</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>ファイルを書き込めませんでした</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>ファイルはエクスポートされませんでした。</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>モジュールカタログ '%1' を読み込めません。使用できるモジュール型式がありません。</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>種別 %1 はモジュール種別(0~4)ではありません。この行はスキップされます。</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>製品コード '%1' は数値ではありません。この行はスキップされます。</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>モジュール数が最大の16を超えています。</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>最大供給電力 10 W を超えています。現在の消費電力 %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>MACアドレス:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IPアドレス:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>サブネットマスク:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>ゲートウェイ:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>IPアドレスの変更</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>接続に失敗しました。対象に接続できません: %1 IP: %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>IPの変更はこのプロジェクトにのみ適用されます。</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>IPアドレスの変更(オフライン)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IPを %1、サブネットマスクを %2、ゲートウェイを %3 に変更しました。対象: %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IPを %1 にローカルで変更しました(プロジェクトのみ)。対象: %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>新しいIP設定を送信できませんでした: 送信できるネットワークアダプタがありません。対象: %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>操作に失敗しました。カプラプロファイルにパラメータ '%1' がありません。</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>操作に失敗しました。%1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>プロジェクト値を更新できませんでした。理由: %1。対象: %2、%3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>警告: 有効な値は %1~%2 の範囲です。対象: %3、%4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>ネットワークカプラに接続できませんでした。IPアドレスが正しいか確認してください。対象: %1。</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>操作に失敗しました。このカプラの現在のファームウェアバージョンは '%1' です。アナログモジュールと温度モジュールを使用するには、カプラのファームウェアを '1.0.1.0' 以降に更新してください。</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>接続に失敗しました。IPアドレスとポートが正しいか確認してください。</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>認識できないモジュールが検出されました。%1 の新しいバージョンをダウンロードしてください。</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>モジュール設定がオンラインとオフラインで異なります。対象: %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>オフラインとオンラインの構成が異なります。次のダイアログに従って問題を修正してください。</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>操作に失敗しました。カプラのプロファイルにパラメータ '%1' がありません。対象: %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>温度</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>アナログ</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>温度/アナログ チャート</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>デバイスのIP変更</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>サブネットマスク:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>ゲートウェイ:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>特殊コマンド</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>送信</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>コマンド "%1" を送信しますか?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>コマンド "%1" を送信できませんでした。対象: %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>コマンド "%1" を送信しました。対象: %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>モニタリングを開始できませんでした。%1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>モニタリングを停止しますか?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>少なくとも2台のネットワークカプラが同じIPを使用しています。対象: %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>オンライン設定がプロジェクト設定と異なります。対象: %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>接続に失敗しました。対象: %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>モニタリングを開始しました。</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>モニタリングを停止しました。</translation>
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
            <translation>I/O / モジュール</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>チャンネル名</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>種類</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>オンライン値</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>プロジェクト値</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>アドレスマップ</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>スロット番号 / 型式</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>チャンネル番号</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>入力ワード(3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>入力ビット(1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>出力ワード(4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>出力ビット(0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>パラメータ</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Modbusマッピング</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>電源情報</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>総消費電力(5V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>総消費電力(24V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>ファイル(&amp;F)</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>View</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>オンライン</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>ツール</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>言語の切り替え</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>ツールバー</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>プロジェクトウィンドウ</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>ログメッセージ</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日付</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時刻</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>メッセージ</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>新規作成</translation>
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
            <translation>名前を付けて保存</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>タグのエクスポート</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>PLCopenXMLのエクスポート</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>EtherNet/IP EDSのエクスポート</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>ネットワークカプラ</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>モジュール</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>上へ移動</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>下へ移動</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>名前の変更</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>IP変更(オフライン)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>自動スキャン</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>オフラインと比較</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>ダウンロード</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>すべてダウンロード</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>アップロード</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>すべてアップロード</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>特殊コマンド</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>IP変更</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>ユーザー定義温度テーブル</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>モニタリング開始</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>1回モニタリング</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>モニタリング停止</translation>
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
            <translation>Ondrixについて...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>高速出力点の設定</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>中国語(簡体字)</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>中国語(繁体字)</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英語</translation>
        </message>
        <message>
            <source>French</source>
            <translation>フランス語</translation>
        </message>
        <message>
            <source>German</source>
            <translation>ドイツ語</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>イタリア語</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韓国語</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>ポーランド語</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>ロシア語</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>スペイン語</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>トルコ語</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>パラメータのダウンロードが完了しました。対象: %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>パラメータのダウンロードに失敗しました。対象: %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>パラメータのダウンロードが完了しました。対象: %1 とそのモジュール</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>パラメータのダウンロードに失敗しました。対象: %1 とそのすべてのモジュール</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>出力ビット/値</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>パラメータ</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>アップロード(%1)が完了しました。対象: %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>アップロード(%1)に失敗しました。対象: %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>パラメータのアップロードが完了しました。対象: %1 とそのモジュール</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>パラメータのアップロードに失敗しました。対象: %1 とそのモジュール</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>出力ビット</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>モニタリング(%1)が完了しました。対象: %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>モニタリング(%1)に失敗しました。対象: %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>タグのエクスポート先フォルダーを選択</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>対象: %1 でエラーが発生しています。エラーコード: %2。エラーメッセージ: %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>プロジェクトが変更されています。保存しますか?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>新しい空のプロジェクトを作成しました。</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>開く Tavrel Ondrix プロジェクトを選択</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Ondrix プロジェクト (*.ondp);; すべてのファイル (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>プロジェクトを開きました。パス: %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>プロジェクトを開けませんでした。パス: %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>新しいバージョン %1 で作成されたプロジェクトファイルは開けません。現在のバージョン: %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>プロジェクトファイルの保存場所を選択</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Ondrix プロジェクト (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>プロジェクトを保存できませんでした。パス: %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>プロジェクトを保存しました。パス: %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>ネットワークカプラを追加しました。対象: %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>モジュール "%1" を追加できませんでした。%2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>%1 を削除してもよろしいですか?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>項目を削除しました。対象: %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>新しい名前:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>名前を空にすることはできません。</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Kesto.xml の解析に失敗しました。</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 を起動しました。製品バージョン: %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>ログのクリア</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>ログを削除してもよろしいですか?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>翻訳ファイル '%1' を読み込めません。</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>アプリケーションを終了しますか?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>モジュール構成が変更されました</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>モジュールバス通信エラー</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>モジュール数が16を超えています</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>モジュール電源の過負荷</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>ライフガードタイムアウト</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>不明なモジュールを検出しました</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>モジュールパラメータエラー</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>内蔵I/Oエラー</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>ウォッチドッグリセットが発生しました</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>内部メモリエラー</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>フィールドバス接続が切断されました</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>予約</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>チャンネル0入力範囲超過</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>チャンネル1入力範囲超過</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>チャンネル2入力範囲超過</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>チャンネル3入力範囲超過</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>チャンネル0入力範囲未満</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>チャンネル1入力範囲未満</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>チャンネル2入力範囲未満</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>チャンネル3入力範囲未満</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>チャンネル0断線</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>チャンネル1断線</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>チャンネル2断線</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>チャンネル3断線</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>外部24V電源異常</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>パラメータ設定エラー</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>ハードウェア故障</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>モジュール内部通信エラー</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>チャンネル0範囲超過</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>チャンネル1範囲超過</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>チャンネル2範囲超過</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>チャンネル3範囲超過</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>チャンネル0範囲未満</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>チャンネル1範囲未満</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>チャンネル2範囲未満</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>チャンネル3範囲未満</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>チャンネル0センサ断線</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>チャンネル1センサ断線</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>チャンネル2センサ断線</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>チャンネル3センサ断線</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>冷接点補償エラー</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>マッピングテーブルエラー</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>正常</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>範囲超過</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>範囲未満</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>センサ断線</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>無効</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>温度テーブル</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>モード:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>温度値</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>アナログ値</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>インポート</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>テンプレートのエクスポート</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>定義済み温度テーブルの読み込み</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>読み込み</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; アナログモジュール</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>モジュール-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;モジュール</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>浮動小数点数 %1 を解析できませんでした</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>アップロードしましたが、マッピングテーブルが見つかりません。</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>次の手順に従ってください:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation> を押してテンプレートファイル(pt100)を取得します</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. テンプレートファイルを編集します</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation> を押して編集したCSVファイルをインポートします</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation> を押してテーブルをモジュールにダウンロードします</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>温度マッピングテーブルをアップロードしました。</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>ダウンロードする温度マッピングテーブルがありません。先にテーブルをインポートするか読み込んでください。</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>温度マッピングテーブルには %1 点あり、モジュールが保持できる点数 (%2) を超えています。</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>温度マッピングテーブルをダウンロードしました。</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>開くアナログ/温度マッピングファイルを選択</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>温度マッピングテーブルをインポートしました。ファイルパス: %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>ファイルをインポートできませんでした。%1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>テーブル '%1' を読み込みました。</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>ファイルを読み込めませんでした。%1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>保存するアナログ/温度マッピングファイルを選択</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>温度マッピングテーブルをエクスポートしました。ファイルパス: %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>温度マッピングテーブルのテンプレートをエクスポートしました。ファイルパス: %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>テンプレートファイルをコピーできませんでした。ファイルパス: %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>認識できないモード = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>%1 行目にエラーがあります。各行には浮動小数点数が2つ必要です。</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>CSVファイルにモードが見つかりません</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>異常値 %1。アナログ値は %2 から %3 の範囲でなければなりません</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>異常値 %1 と %2。温度値は昇順でなければなりません</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>異常値 %1 と %2。アナログ値を同じ値にすることはできません</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>異常値 %1 と %2。アナログ値は昇順または降順でなければなりません</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>CSV ファイル (*.csv);; すべてのファイル (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>必要な %2 個に対してフィールドが %1 個です。この行はスキップされます。</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1、%2 行目: %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>無効な値</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>名前にプロジェクトファイルに保存できない文字 (制御文字) が含まれています。削除してください。</translation>
        </message>
    </context>
</TS>
