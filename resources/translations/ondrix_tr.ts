<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>Ondrix hakkında</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Kesto uzak G/Ç için mühendislik aracı</translation>
        </message>
        <message>
            <source>Copyright (C) Tavrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source> Version </source>
            <translation> sürüm </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>Üçüncü taraf lisansları...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>Modül ekle</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Başlık:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Açıklama</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Lütfen bir başlık girin.</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>Ağ kuplörü ekle</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Başlık:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP adresi:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>Dahili modül</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>Giriş boyutu</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> Çıkış boyutu</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>Lütfen geçerli bir IP adresi girin.</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>Ağ kuplörünün bu iletişim ayarı zaten var.</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Lütfen bir başlık girin.</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>Lütfen bir ağ kuplörü modeli seçin.</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>Otomatik tarama</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP adresi</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>MAC adresi</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Alt ağ maskesi</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Ağ geçidi</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>Projenin üzerine yaz</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>Projeye ekle</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>Tara</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>LED'i yakıp söndür</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tümünü seç</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Tüm seçimi kaldır</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>Otomatik tarama yapılıyor...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Durdur</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>Otomatik tarama başarısız: Aramayı gönderebilen bir ağ bağdaştırıcısı yok.</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>Tarama tamamlandı.</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>Otomatik tarama başarıyla tamamlandı.</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>Cihaz bulunamadı.</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>değiştir</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Yeni IP ayarları gönderilemedi: Bunları gönderebilen bir ağ bağdaştırıcısı yok. Hedef: %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>IP verileri değiştirildi.</translation>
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
            <translation>%1: %2 aralık dışında; %3 kullanılıyor.</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>Giriş sayısı</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>Çıkış sayısı</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>Çıkış sayısı %1, bir %2 modülünün alabileceğinden fazla; %3 kullanılıyor.</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>'%1' parametresinin proje değeri yok ve cihaza yüklenmiyor. Hedef: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>'%1' parametresinin erişim yöntemi yok ve cihaza yüklenmiyor. Hedef: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>'%1' parametresi 64 sözcükten uzun ve cihaza yüklenmiyor. Hedef: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>'%1' parametresinin erişim yöntemi yok ve cihazdan okunmuyor. Hedef: %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Ürün kodu</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Donanım yazılımı sürümü</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Yaşam koruma süresi</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Modül hatasında modül veri yolunu çalıştırmaya devam et</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Ana bilgisayar adı</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Terminal I giriş noktaları 10/11 modu</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Terminal II giriş noktaları 10/11 modu</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Giriş boyutu</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Çıkış boyutu</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Dijital giriş filtre süresi</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Dijital çıkış hata modu</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Dijital çıkış hata değeri</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Analog çıkış hata modu</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Analog çıkış hata değeri</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Hata kodu</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Dönüştürme süresi</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Giriş modu</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Giriş ölçek aralığı üst sınırı</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Giriş ölçek aralığı alt sınırı</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Giriş filtresi çerçeve boyutu (0 = devre dışı)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Çıkış modu</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Çıkış ölçek aralığı üst sınırı</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Çıkış ölçek aralığı alt sınırı</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Çıkış güncelleme süresi (0 = devre dışı)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Giriş en büyük değeri</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Giriş en küçük değeri</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Sensör türü</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Kanal algılama</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Sıcaklık ofseti</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Soğuk bağlantı kompanzasyon kaynağı</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Kanal durumu</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Dijital giriş</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Darbe giriş yöntemi</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Dijital giriş polaritesi</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI işlevi</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI 1 işlevi</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI 2 işlevi</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI 3 işlevi</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI 4 işlevi</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DI A işlevi</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DI B işlevi</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DI Z işlevi</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DI filtresi</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1 filtresi</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2 filtresi</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3 filtresi</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4 filtresi</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A filtresi</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B filtresi</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z filtresi</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Dijital çıkış</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO baytı 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO durum baytı 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Darbe çıkış yöntemi</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Dijital çıkış polaritesi</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO işlevi</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO 1 işlevi</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO 2 işlevi</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO 3 işlevi</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO 4 işlevi</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DO A işlevi</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DO B işlevi</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1 bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2 bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3 bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4 bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM çıkış ayarı</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM çıkışı D0 ayarı</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM çıkışı D1/PB ayarı</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Ayar 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Ayar 0: hareket çevrim süresi</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Ayar 0: hız ofseti</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Boşluk kompanzasyonu (darbe)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Ek konum modül aralığı</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1. ek konum modül aralığı</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2. ek konum modül aralığı</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Ek referans ofseti</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1. ek referans ofseti</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2. ek referans ofseti</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Elektronik dişli</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Dişli: ana yön sınırı</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Dişli: bağımlı (PU) yön sınırı</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Dişli: hareketli ortalama boyutu</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Dişli: takip hatası penceresi</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Dişli: takip hatası zaman aşımı</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Alt hata kodu</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Elektronik kam</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Kam: ana ofset</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Kam: bağımlı ofset</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Kam: başlatma modu (bağımlı başlama yönü)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Kam: bağlanma modu (ana)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Kam: bağlanma konumu (ana)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Kam: bağlanma yönü (ana)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Hareket çıkışı ayarı</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Hareket çıkışı ayarı 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Hareket çıkışı ayarı 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Hareket çıkışı ayarı 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Yakalama kanalı etkinleştirme baytı 0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Yakalama durum baytı 0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Yakalama ayarı</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Yakalama ayarı, kanal 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Yakalama ayarı, kanal 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Yakalama ayarı, kanal 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Yakalama ayarı, kanal 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Yakalama ayarı, kanal 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Yakalama ayarı, kanal 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Yakalama değeri</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Yakalama değeri 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Yakalama değeri 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Yakalama değeri 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Yakalama değeri 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Yakalama değeri 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Yakalama değeri 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Hareket tetikleme ayarı</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Hareket tetikleme ayarı 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Hareket tetikleme ayarı 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Hareket tetikleme ayarı 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Hareket tetikleme ayarı 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Bağlantı kesilme seçenek kodu</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Hata kodu</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Kontrol sözcüğü</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Durum sözcüğü</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Arıza tepki seçenek kodu</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Çalışma modu</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Çalışma modu göstergesi</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Konum istek değeri</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Dahili gerçek konum değeri</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Gerçek konum değeri</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Hız istek değeri</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Gerçek hız değeri</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Hedef konum</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Konum aralığı sınırı</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>En küçük konum aralığı sınırı</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>En büyük konum aralığı sınırı</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Referans ofseti</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Yazılım konum sınırı</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>En küçük konum sınırı</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>En büyük konum sınırı</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>En yüksek profil hızı</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>En yüksek motor hızı</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Profil hızı</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Profil ivmesi</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Profil yavaşlaması</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Hızlı durdurma yavaşlaması</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Konum kodlayıcı çözünürlüğü</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Kodlayıcı artışları</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Motor devirleri</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Dişli oranı</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Motor mili devirleri</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Tahrik mili devirleri</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>İlerleme sabiti</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>İlerleme</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Mil devirleri</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Referans arama yöntemi</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Referans arama hızları</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Anahtar arama sırasında referans hızı</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Sıfır arama sırasında referans hızı</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Referans arama ivmesi</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Profil sarsıntısı 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>En yüksek ivme</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>En yüksek yavaşlama</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Ek gerçek konum değeri</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1. ek gerçek konum değeri</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2. ek gerçek konum değeri</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Ek konum kodlayıcı çözünürlüğü: artışlar</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1. ek konum kodlayıcı çözünürlüğü - kodlayıcı artışları</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2. ek konum kodlayıcı çözünürlüğü - kodlayıcı artışları</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Ek dişli oranı: motor mili</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1. ek dişli oranı - motor mili devirleri</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2. ek dişli oranı - motor mili devirleri</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Ek ilerleme sabiti: ilerleme</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1. ek ilerleme sabiti - ilerleme</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2. ek ilerleme sabiti - ilerleme</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Ek konum kodlayıcı çözünürlüğü: devirler</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1. ek konum kodlayıcı çözünürlüğü - motor devirleri</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2. ek konum kodlayıcı çözünürlüğü - motor devirleri</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Ek dişli oranı: tahrik mili</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1. ek dişli oranı - tahrik mili devirleri</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2. ek dişli oranı - tahrik mili devirleri</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Ek ilerleme sabiti: tahrik mili</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1. ek ilerleme sabiti - tahrik mili devirleri</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2. ek ilerleme sabiti - tahrik mili devirleri</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Dahili konum istek değeri</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Dijital girişler</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Hedef hız</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Sayaç 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Sayaç 0: değer</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Sayaç 0: hesaplanan değer</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Sayaç 0: kontrol biti</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Sayaç 0: başlangıç değeri</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Sayaç 0: mod</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Sayaç 0: hesaplama modu</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Sayaç 0: örnekleme süresi</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Sayaç 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Sayaç 1: değer</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Sayaç 1: hesaplanan değer</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Sayaç 1: kontrol biti</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Sayaç 1: başlangıç değeri</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Sayaç 1: mod</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Sayaç 1: hesaplama modu</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Sayaç 1: örnekleme süresi</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Sayaç 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Sayaç 2: değer</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Sayaç 2: hesaplanan değer</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Sayaç 2: kontrol biti</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Sayaç 2: başlangıç değeri</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Sayaç 2: mod</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Sayaç 2: hesaplama modu</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Sayaç 2: örnekleme süresi</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Sayaç 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Sayaç 3: değer</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Sayaç 3: hesaplanan değer</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Sayaç 3: kontrol biti</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Sayaç 3: başlangıç değeri</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Sayaç 3: mod</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Sayaç 3: hesaplama modu</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Sayaç 3: örnekleme süresi</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Modül modu</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>Çevrimdışı ile karşılaştır</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Öğe</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>Çevrimdışı değer</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Çevrimiçi değer</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>Karşılaştırmayı başlat</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1: çevrimdışı yok</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1: çevrimiçi yok</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>Bağlantı başarısız. Hedefe bağlanılamıyor: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>Karşılaştırma tamamlandı. Yapılandırma aynı. Hedef: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>Karşılaştırma tamamlandı. Yapılandırma farklı. Hedef: %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>'%1' kuplör kataloğu okunamıyor; kullanılabilir kuplör modeli yok.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>'%1' ürün kodu bir sayı değil; satır atlandı.</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>modül kataloğunda dahili G/Ç terminali (ürün kodu 0xFFFF) yok; yer tutucu modüller kullanılıyor.</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>Etiketleri dışa aktar</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>PU sayaç modu</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>EIP montaj boyutu genişletme</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>'%1' dosyası zaten var. Değiştirmek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>'%2' klasörüne '%1' dosyası yazılamadı</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Hiçbir dosya dışa aktarılmadı!</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>%1 dosya '%2', '%3' klasörüne başarıyla dışa aktarıldı</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Çıkış</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>Min. rev.:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2): Çevrim dışı; cihazın özel komutlarla etkinleştirilmesi gerekir.</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2): EIP montaj boyutu genişletme zaten etkin.</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Kesto için EIP montaj boyutu genişletmeyi etkinleştir.</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>EIP montaj boyutu genişletme etkinleştirilemedi. Hedef: %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>EIP montaj boyutu genişletme devre dışı bırakılsın mı?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>EIP montaj boyutu genişletme devre dışı bırakılamadı. Hedef: %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>Bobin aç/kapat</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>Yuva 1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>AÇIK</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>KAPALI</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>Yuva 2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>Referans noktasına dönüş</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Çalıştır</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>Pozitif taraf</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>Negatif taraf</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Durum:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Geçerli hız:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>İlerleme:</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>Yön:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Hız:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>İvmelenme:</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>Yavaşlama:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Durdur</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "Referans noktasına dönüş, referans sensörünün negatif tarafında tamamlanır."
26: "Referans noktasına dönüş, referans sensörünün pozitif tarafında tamamlanır."</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>Jog hareketi</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Başlat</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>İleri</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>Jog durumu:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Geçerli hız:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Hız:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>İvmelenme/yavaşlama:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Durdur</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>Konumlandırma</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Başlat</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Durum:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>Komut yanıtı:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>Konum kontrol durumu:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>Darbe sayısı:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Geçerli hız:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>Darbe miktarı:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>Hız:</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>İvmelenme:</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>Yavaşlama:</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>İleri</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Geri</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Harmanlama</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Durdur</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>Hareket</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Çıkış modu</translation>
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
            <translation>Hareket modu</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>Jog hareketi</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Konumlandırma</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Referans noktasına dönüş</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>Başlangıç hızı:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>Yüksek hızlı giriş noktası hareket işlevi olarak</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>Yuva 1'i hareket işlevi olarak ayarla</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>Yuva 2'yi hareket işlevi olarak ayarla</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>Yuva I, giriş noktası 10 referans işlevine atanır
Yuva I, giriş noktası 11 acil durdurma işlevine atanır</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>Yuva II, giriş noktası 10 sol limit işlevine atanır
Yuva II, giriş noktası 11 sağ limit işlevine atanır</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>PWM çıkışı</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>PWM zaman tabanı:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>Yuva 1 PWM</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Başlat</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Durdur</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Duraklat</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>Durum:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>Periyot:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>Genişlik:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>Darbe sayısı:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>Yuva 2 PWM</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Devam et</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>Proje değeri güncellenemedi. Geçersiz öğe: %1. Onaltılık biçimde ve %2 uzunluğunda olmalıdır</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>Proje değeri güncellenemedi. Geçersiz öğe: %1. Ondalık biçimde ve -32768~32767 arasında olmalıdır</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>Proje değeri güncellenemedi. Geçersiz öğe: %1.</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>Ağ kuplörünün çıkış biti yok. Hedef: %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>Bağlantı başarısız. Lütfen IP adresinin ve bağlantı noktasının doğru olduğunu kontrol edin</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>Çıkış bitleri yazıldı. Hedef: %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>Analog çıkışlar yazıldı. Hedef: %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>Bu ağ kuplörünün modülü yok. Hedef: %1</translation>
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
            <translation>"%1" geçerli bir %2 değil. Noktalarla ayrılmış, 0 ile 255 arasında dört sayı girin.</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IP adresi</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 bir kuplörün IP adresi olamaz: 0.0.0.0, 255.255.255.255 ve çok noktaya yayın adreslerine (224.0.0.0 - 239.255.255.255) izin verilmez.</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>alt ağ maskesi</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 geçerli bir alt ağ maskesi değil: 1 bitleri soldan kesintisiz olmalıdır (örneğin 255.255.255.0).</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>ağ geçidi</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>Yok</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Ürün kodu</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Donanım yazılımı sürümü</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Yaşam koruma süresi</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Modül hatasında modül veri yolunu çalıştırmaya devam et</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Ana bilgisayar adı</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Terminal I giriş noktaları 10/11 modu</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Terminal II giriş noktaları 10/11 modu</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Giriş boyutu</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Çıkış boyutu</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Dijital giriş filtre süresi</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Dijital çıkış hata modu</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Dijital çıkış hata değeri</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Analog çıkış hata modu</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Analog çıkış hata değeri</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Hata kodu</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Dönüştürme süresi</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Giriş modu</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Giriş ölçek aralığı üst sınırı</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Giriş ölçek aralığı alt sınırı</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Giriş filtresi çerçeve boyutu (0 = devre dışı)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Çıkış modu</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Çıkış ölçek aralığı üst sınırı</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Çıkış ölçek aralığı alt sınırı</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Çıkış güncelleme süresi (0 = devre dışı)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Giriş en büyük değeri</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Giriş en küçük değeri</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Sensör türü</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Kanal algılama</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Sıcaklık ofseti</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Soğuk bağlantı kompanzasyon kaynağı</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Kanal durumu</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Dijital giriş</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Darbe giriş yöntemi</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Dijital giriş polaritesi</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI işlevi</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI 1 işlevi</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI 2 işlevi</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI 3 işlevi</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI 4 işlevi</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DI A işlevi</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DI B işlevi</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DI Z işlevi</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DI filtresi</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1 filtresi</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2 filtresi</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3 filtresi</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4 filtresi</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A filtresi</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B filtresi</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z filtresi</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Dijital çıkış</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO baytı 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO durum baytı 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Darbe çıkış yöntemi</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Dijital çıkış polaritesi</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO işlevi</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO 1 işlevi</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO 2 işlevi</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO 3 işlevi</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO 4 işlevi</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DO A işlevi</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DO B işlevi</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1 bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2 bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3 bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4 bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B bağlantı kesilme seçeneği</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM çıkış ayarı</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM çıkışı D0 ayarı</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM çıkışı D1/PB ayarı</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Ayar 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Ayar 0: hareket çevrim süresi</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Ayar 0: hız ofseti</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Boşluk kompanzasyonu (darbe)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Ek konum modül aralığı</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1. ek konum modül aralığı</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2. ek konum modül aralığı</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Ek referans ofseti</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1. ek referans ofseti</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2. ek referans ofseti</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Elektronik dişli</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Dişli: ana yön sınırı</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Dişli: bağımlı (PU) yön sınırı</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Dişli: hareketli ortalama boyutu</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Dişli: takip hatası penceresi</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Dişli: takip hatası zaman aşımı</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Alt hata kodu</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Elektronik kam</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Kam: ana ofset</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Kam: bağımlı ofset</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Kam: başlatma modu (bağımlı başlama yönü)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Kam: bağlanma modu (ana)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Kam: bağlanma konumu (ana)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Kam: bağlanma yönü (ana)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Hareket çıkışı ayarı</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Hareket çıkışı ayarı 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Hareket çıkışı ayarı 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Hareket çıkışı ayarı 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Yakalama kanalı etkinleştirme baytı 0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Yakalama durum baytı 0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Yakalama ayarı</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Yakalama ayarı, kanal 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Yakalama ayarı, kanal 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Yakalama ayarı, kanal 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Yakalama ayarı, kanal 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Yakalama ayarı, kanal 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Yakalama ayarı, kanal 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Yakalama değeri</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Yakalama değeri 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Yakalama değeri 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Yakalama değeri 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Yakalama değeri 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Yakalama değeri 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Yakalama değeri 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Hareket tetikleme ayarı</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Hareket tetikleme ayarı 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Hareket tetikleme ayarı 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Hareket tetikleme ayarı 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Hareket tetikleme ayarı 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Bağlantı kesilme seçenek kodu</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Hata kodu</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Kontrol sözcüğü</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Durum sözcüğü</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Arıza tepki seçenek kodu</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Çalışma modu</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Çalışma modu göstergesi</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Konum istek değeri</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Dahili gerçek konum değeri</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Gerçek konum değeri</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Hız istek değeri</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Gerçek hız değeri</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Hedef konum</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Konum aralığı sınırı</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>En küçük konum aralığı sınırı</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>En büyük konum aralığı sınırı</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Referans ofseti</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Yazılım konum sınırı</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>En küçük konum sınırı</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>En büyük konum sınırı</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>En yüksek profil hızı</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>En yüksek motor hızı</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Profil hızı</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Profil ivmesi</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Profil yavaşlaması</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Hızlı durdurma yavaşlaması</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Konum kodlayıcı çözünürlüğü</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Kodlayıcı artışları</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Motor devirleri</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Dişli oranı</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Motor mili devirleri</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Tahrik mili devirleri</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>İlerleme sabiti</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>İlerleme</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Mil devirleri</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Referans arama yöntemi</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Referans arama hızları</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Anahtar arama sırasında referans hızı</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Sıfır arama sırasında referans hızı</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Referans arama ivmesi</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Profil sarsıntısı 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>En yüksek ivme</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>En yüksek yavaşlama</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Ek gerçek konum değeri</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1. ek gerçek konum değeri</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2. ek gerçek konum değeri</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Ek konum kodlayıcı çözünürlüğü: artışlar</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1. ek konum kodlayıcı çözünürlüğü - kodlayıcı artışları</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2. ek konum kodlayıcı çözünürlüğü - kodlayıcı artışları</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Ek dişli oranı: motor mili</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1. ek dişli oranı - motor mili devirleri</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2. ek dişli oranı - motor mili devirleri</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Ek ilerleme sabiti: ilerleme</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1. ek ilerleme sabiti - ilerleme</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2. ek ilerleme sabiti - ilerleme</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Ek konum kodlayıcı çözünürlüğü: devirler</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1. ek konum kodlayıcı çözünürlüğü - motor devirleri</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2. ek konum kodlayıcı çözünürlüğü - motor devirleri</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Ek dişli oranı: tahrik mili</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1. ek dişli oranı - tahrik mili devirleri</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2. ek dişli oranı - tahrik mili devirleri</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Ek ilerleme sabiti: tahrik mili</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1. ek ilerleme sabiti - tahrik mili devirleri</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2. ek ilerleme sabiti - tahrik mili devirleri</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Dahili konum istek değeri</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Dijital girişler</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Hedef hız</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Sayaç 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Sayaç 0: değer</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Sayaç 0: hesaplanan değer</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Sayaç 0: kontrol biti</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Sayaç 0: başlangıç değeri</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Sayaç 0: mod</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Sayaç 0: hesaplama modu</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Sayaç 0: örnekleme süresi</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Sayaç 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Sayaç 1: değer</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Sayaç 1: hesaplanan değer</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Sayaç 1: kontrol biti</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Sayaç 1: başlangıç değeri</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Sayaç 1: mod</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Sayaç 1: hesaplama modu</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Sayaç 1: örnekleme süresi</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Sayaç 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Sayaç 2: değer</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Sayaç 2: hesaplanan değer</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Sayaç 2: kontrol biti</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Sayaç 2: başlangıç değeri</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Sayaç 2: mod</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Sayaç 2: hesaplama modu</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Sayaç 2: örnekleme süresi</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Sayaç 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Sayaç 3: değer</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Sayaç 3: hesaplanan değer</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Sayaç 3: kontrol biti</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Sayaç 3: başlangıç değeri</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Sayaç 3: mod</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Sayaç 3: hesaplama modu</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Sayaç 3: örnekleme süresi</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Modül modu</translation>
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
            <translation>0,5 ms (hızlı dönüştürme, yalnızca tek kanal)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Devre dışı</translation>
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
            <translation>Kapalı</translation>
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
            <translation>Kullanıcı tanımlı</translation>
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
            <translation>Celsius</translation>
        </message>
        <message>
            <source>Fahrenheit</source>
            <translation>Fahrenheit</translation>
        </message>
        <message>
            <source>Built-in temperature sensor</source>
            <translation>Dahili sıcaklık sensörü</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>Kanal 0 sıcaklığı</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>Kanal 1 sıcaklığı</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>Kanal 2 sıcaklığı</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>Kanal 3 sıcaklığı</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>Genel giriş</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>Basit sayaç 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>Çift yönlü sayaç 0: A/B karesel 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>Çift yönlü sayaç 0: A/B karesel 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>Çift yönlü sayaç 0: A/B karesel 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>Çift yönlü sayaç 0: yukarı/aşağı</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>Çift yönlü sayaç 0: darbe/yön</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>Çift yönlü sayaç 1: çalıştır/durdur ve sıfırla</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>Basit sayaç 2/3 çalıştır/durdur</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>Basit sayaç 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>Çift yönlü sayaç 1: A/B karesel 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>Çift yönlü sayaç 1: A/B karesel 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>Çift yönlü sayaç 1: A/B karesel 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>Çift yönlü sayaç 1: yukarı/aşağı</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>Çift yönlü sayaç 1: darbe/yön</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>Çift yönlü sayaç 0: çalıştır/durdur ve sıfırla</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>Basit sayaç 0/1 çalıştır/durdur</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Modül yapılandırması değişti</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Modül veri yolu iletişim hatası</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Modül sayısı 16'yı aşıyor</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Modül güç kaynağı aşırı yükü</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Yaşam koruma zaman aşımı</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Bilinmeyen modül algılandı</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Modül parametre hatası</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Dahili G/Ç hatası</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Watchdog sıfırlaması oluştu</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Dahili bellek hatası</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Saha veri yolu bağlantısı kesildi</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Ayrılmış</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Kanal 0: giriş aralık üstü</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Kanal 1: giriş aralık üstü</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Kanal 2: giriş aralık üstü</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Kanal 3: giriş aralık üstü</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Kanal 0: giriş aralık altı</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Kanal 1: giriş aralık altı</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Kanal 2: giriş aralık altı</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Kanal 3: giriş aralık altı</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Kanal 0: kablo kopması</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Kanal 1: kablo kopması</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Kanal 2: kablo kopması</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Kanal 3: kablo kopması</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Harici 24 V güç kaynağı arızası</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Parametre ayar hatası</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Donanım arızası</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Modül iç iletişim hatası</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Kanal 0: aralık üstü</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Kanal 1: aralık üstü</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Kanal 2: aralık üstü</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Kanal 3: aralık üstü</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Kanal 0: aralık altı</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Kanal 1: aralık altı</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Kanal 2: aralık altı</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Kanal 3: aralık altı</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Kanal 0: sensör açık devre</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Kanal 1: sensör açık devre</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Kanal 2: sensör açık devre</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Kanal 3: sensör açık devre</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Soğuk bağlantı kompanzasyon hatası</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Eşleme tablosu hatası</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Aralık üstü</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Aralık altı</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Sensör açık devre</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Devre dışı</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>Yüksek hızlı çıkış ayarları</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>Çalışma durumu</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>Başlatma modu</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>Ön çalışma modu</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>Çalışma modu</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>LED ayarı</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1 giriş 0/giriş 1 için</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1 HSO1/HSO2 için</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>Geçerli mod:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>Bobin aç/kapat</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>PWM çıkışı</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Hareket</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>Yüksek hızlı bir çıkış hâlâ çalışıyor. Çalışır durumda bırakıp kapatılsın mı?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>(satır %1)</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>dosya sonu</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>XML hatası, satır %1, sütun %2: %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>%1 bekleniyordu ancak %2 bulundu %3.</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>Satır %2 üzerindeki &lt;%1&gt; öğe içermemeli, %3 bulundu %4.</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>Satır %2 üzerindeki "%1" hareket grubu %3 bayt içeriyor; bir hareket grubu en fazla %4 bayt içerir.</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>Satır %2 üzerindeki "%1" hareket nesnesi %3 bayt uzunluğunda; bir hareket nesnesi en fazla %4 bayt içerir.</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>bir üye varsayılanı</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1: Satır %4 üzerindeki &lt;Ref&gt; "%3" öğesinin DefaultValue değeri %2.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>Satır %2 üzerindeki &lt;Ref&gt; "%1" %3 sözcük uzunluğunda; bir yazmaç bloğu en fazla %4 sözcük içerir.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>Satır %2 üzerindeki &lt;Ref&gt; "%1" grupları %3 düzeyden daha derin iç içe yerleştiriyor.</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1: "%3" komutunun Number değeri "%2" %4.</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>etiketin özniteliği yanlış</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 ilk özniteliği olarak ID içermelidir.</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>%1 dosyası eksik.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>%1 dosyası okunamıyor: %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Modbus adres bilgileri</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>Okuma fonksiyon kodu</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>Yazma fonksiyon kodu</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>0 tabanlı adres (onaltılık)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>0 tabanlı adres (ondalık)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>1 tabanlı adres (onaltılık)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>1 tabanlı adres (ondalık)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>Bit ofseti</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>Değer geçerli bir ondalık biçimde değil veya %1~%2 aralığının dışında</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>Uzunluk %1 değerinden az olmalıdır</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>Metin boş olmamalıdır.</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>Değer onaltılık biçimde olmalıdır.</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>Değer kayan noktalı sayı biçiminde olmalıdır.</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>Kanal seçimi</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tümünü seç</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Tüm seçimi kaldır</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Modbus TCP bağımlı cihaz sürümü:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Kanal</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Başlatma</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>CodeSys'te bir Modbus bağımlı cihazının en fazla 20 başlatması olabilir.</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>PLCOpenXML dosyasının kaydedileceği yeri seçin</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>PLCOpenXML dosyası (*.xml);; Tüm dosyalar (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 kanal sınırını aşıyor; en fazla 127 kanal olabilir</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 başlatma sınırını aşıyor
 CodeSys'te bir Modbus bağımlı cihazının en fazla 20 başlatması olabilir.</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>Dosya dışa aktarıldı</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Dosya yazılamadı</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Hiçbir dosya dışa aktarılmadı!</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>'%1' modül kataloğu okunamıyor; kullanılabilir modül modeli yok.</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>%1 türü bir modül türü (0 ile 4) değil; satır atlandı.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>'%1' ürün kodu bir sayı değil; satır atlandı.</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>En fazla 16 modül sınırı aşıldı.</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>En yüksek 10 W güç kaynağı aşıldı, geçerli güç tüketimi %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>MAC adresi:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP adresi:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>Alt ağ maskesi:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>Ağ geçidi:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>IP adresini değiştir</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>Bağlantı başarısız. Hedefe bağlanılamıyor: %1 IP: %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>IP değişikliği yalnızca bu projeyi etkiler.</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>IP adresini değiştir (çevrimdışı)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP %1, alt ağ maskesi %2, ağ geçidi %3 olarak değiştirildi. Hedef: %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP yerel olarak %1 yapıldı (yalnızca proje). Hedef: %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Yeni IP ayarları gönderilemedi: Bunları gönderebilen bir ağ bağdaştırıcısı yok. Hedef: %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>İşlem başarısız oldu. Kuplör profilinde '%1' parametresi yok.</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>İşlem başarısız oldu. %1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>Proje değeri güncellenemedi. Neden: %1. Hedef: %2, %3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>Uyarı: Geçerli değer %1~%2 arasında olmalıdır. Hedef: %3, %4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>Ağ kuplörüne bağlanılamadı. Lütfen IP adresinin doğru olduğunu kontrol edin. Hedef: %1.</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>İşlem başarısız. Bu kuplörün geçerli donanım yazılımı sürümü '%1'. Analog ve sıcaklık modüllerinin desteklenmesi için kuplörün donanım yazılımını '1.0.1.0' üzerindeki bir sürüme güncelleyin.</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>Bağlantı başarısız. Lütfen IP adresinin ve bağlantı noktasının doğru olduğunu kontrol edin.</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>Tanınmayan modül algılandı. Lütfen %1 uygulamasının daha yeni bir sürümünü indirin.</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>Modül ayarı çevrimiçi ve çevrimdışı arasında farklı. Hedef: %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>Çevrimdışı ve çevrimiçi yapılandırma farklı. Lütfen sorunları sonraki iletişim kutusuna göre düzeltin.</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>İşlem başarısız. Kuplör profilinde '%1' parametresi yok. Hedef: %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>Sıcaklık</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>Analog değer</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>Sıcaklık/analog grafiği</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>Cihaz IP'sini değiştir</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>Alt ağ maskesi:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>Ağ geçidi:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Uygula</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>Özel komutlar</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Gönder</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>"%1" komutunu göndermek istiyor musunuz?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>"%1" komutu gönderilemedi. Hedef: %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>"%1" komutu gönderildi. Hedef: %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>İzleme başlatılamadı. %1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>İzlemeyi durdurmak istiyor musunuz?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>En az iki ağ kuplörü aynı IP adresine sahip. Hedef: %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>Çevrimiçi ayar proje ayarından farklı. Hedef: %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>Bağlantı başarısız. Hedef: %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>İzleme başlatıldı.</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>İzleme durduruldu.</translation>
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
            <translation>G/Ç / Modüller</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Kanal adı</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tür</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Çevrimiçi değer</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>Proje değeri</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>Adres haritası</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>Yuva no. / Model</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>Kanal no.</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>Giriş sözcüğü (3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>Giriş biti (1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>Çıkış sözcüğü (4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>Çıkış biti (0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Parametreler</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Modbus eşlemesi</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>Güç bilgisi</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>Toplam tüketim (5 V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>Toplam tüketim (24 V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Dosya</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Düzen</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Görünüm</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Çevrimiçi</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Araçlar</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>Dili değiştir</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Yardım</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Araç çubuğu</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>Proje penceresi</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>Günlük iletileri</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Tarih</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Saat</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>İleti</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Aç</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>Yeni</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>Farklı kaydet</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>Etiketleri dışa aktar</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>PLCopenXML olarak dışa aktar</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>EtherNet/IP EDS dışa aktar</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>Ağ kuplörü</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>Modül</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>Yukarı taşı</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>Aşağı taşı</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>Yeniden adlandır</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>IP değiştir (çevrimdışı)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>Otomatik tarama</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>Çevrimdışı ile karşılaştır</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>Cihaza yükle</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>Tümünü cihaza yükle</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Cihazdan oku</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>Tümünü cihazdan oku</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>Özel komutlar</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>IP değiştir</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>Kullanıcı tanımlı sıcaklık tablosu</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>İzlemeyi başlat</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>Bir kez izle</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>İzlemeyi durdur</translation>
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
            <translation>Ondrix hakkında...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>Hızlı çıkış noktası ayarı</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Basitleştirilmiş Çince</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>Geleneksel Çince</translation>
        </message>
        <message>
            <source>English</source>
            <translation>İngilizce</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Fransızca</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Almanca</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>İtalyanca</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonca</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Korece</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Lehçe</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Rusça</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>İspanyolca</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Türkçe</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>Parametreler cihaza yüklendi. Hedef: %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>Parametreler cihaza yüklenemedi. Hedef: %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>Parametreler cihaza yüklendi. Hedef: %1 ve modülleri</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>Parametreler cihaza yüklenemedi. Hedef: %1 ve tüm modülleri</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>çıkış bitleri/değerleri</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>parametreler</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>Cihazdan okuma (%1) tamamlandı. Hedef: %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>Cihazdan okuma (%1) başarısız. Hedef: %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>Parametreler cihazdan okundu. Hedef: %1 ve modülleri</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>Parametreler cihazdan okunamadı. Hedef: %1 ve modülleri</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>çıkış bitleri</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>İzleme (%1) tamamlandı. Hedef: %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>İzleme (%1) başarısız. Hedef: %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>Etiketlerin dışa aktarılacağı klasörü seçin</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>Hedef: %1 hata bildiriyor. Hata kodu: %2. Hata iletisi: %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>Proje değiştirildi. Kaydetmek istiyor musunuz?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>Yeni boş proje oluşturuldu.</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>Açılacak Tavrel Ondrix projesini seçin</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Ondrix projesi (*.ondp);; Tüm dosyalar (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>Proje açıldı. Yol: %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>Proje açılamadı. Yol: %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>Daha yeni %1 sürümüyle oluşturulmuş proje dosyası açılamaz. Geçerli sürüm: %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>Proje dosyasının kaydedileceği konumu seçin</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Ondrix projesi (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>Proje kaydedilemedi. Yol: %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>Proje kaydedildi. Yol: %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>Ağ kuplörü eklendi. Hedef: %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>"%1" modülü eklenemedi. %2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>%1 öğesini silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>Öğe silindi. Hedef: %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Yeni ad:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>Ad boş olamaz.</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Kesto.xml ayrıştırılamadı.</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 başlatıldı. Ürün sürümü: %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Günlüğü temizle</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>Günlükleri silmek istediğinizden emin misiniz?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>'%1' çeviri dosyası yüklenemiyor.</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>Uygulama kapatılsın mı?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Modül yapılandırması değişti</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Modül veri yolu iletişim hatası</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Modül sayısı 16'yı aşıyor</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Modül güç kaynağı aşırı yükü</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Yaşam koruma zaman aşımı</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Bilinmeyen modül algılandı</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Modül parametre hatası</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Dahili G/Ç hatası</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Watchdog sıfırlaması oluştu</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Dahili bellek hatası</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Saha veri yolu bağlantısı kesildi</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Ayrılmış</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Kanal 0: giriş aralık üstü</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Kanal 1: giriş aralık üstü</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Kanal 2: giriş aralık üstü</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Kanal 3: giriş aralık üstü</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Kanal 0: giriş aralık altı</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Kanal 1: giriş aralık altı</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Kanal 2: giriş aralık altı</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Kanal 3: giriş aralık altı</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Kanal 0: kablo kopması</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Kanal 1: kablo kopması</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Kanal 2: kablo kopması</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Kanal 3: kablo kopması</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Harici 24 V güç kaynağı arızası</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Parametre ayar hatası</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Donanım arızası</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Modül iç iletişim hatası</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Kanal 0: aralık üstü</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Kanal 1: aralık üstü</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Kanal 2: aralık üstü</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Kanal 3: aralık üstü</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Kanal 0: aralık altı</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Kanal 1: aralık altı</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Kanal 2: aralık altı</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Kanal 3: aralık altı</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Kanal 0: sensör açık devre</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Kanal 1: sensör açık devre</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Kanal 2: sensör açık devre</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Kanal 3: sensör açık devre</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Soğuk bağlantı kompanzasyon hatası</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Eşleme tablosu hatası</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Aralık üstü</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Aralık altı</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Sensör açık devre</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Devre dışı</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>Sıcaklık tablosu</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>Mod:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>Sıcaklık değeri</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>Analog değer</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Dosya</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>İçe aktar</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>Şablonu dışa aktar</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>Önceden tanımlı sıcaklık tablosunu yükle</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; Analog modül</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>Modül-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;Modül</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>%1 ondalık sayısı çözümlenemedi</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>Okuma başarılı, ancak eşleme tablosu bulunamadı.</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>Lütfen aşağıdaki adımları izleyin:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation> düğmesine basarak şablon dosyasını (pt100) alın</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. Şablon dosyasını düzenleyin</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation> düğmesine basarak düzenlenen CSV dosyasını içe aktarın</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation> düğmesine basarak tabloyu modüle yükleyin</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>Sıcaklık eşleme tablosu okundu.</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>Yüklenecek sıcaklık eşleme tablosu yok. Lütfen önce bir tablo içe aktarın veya yükleyin.</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>Sıcaklık eşleme tablosunda %1 nokta var; bu, bir modülün alabileceğinden (%2) fazla.</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>Sıcaklık eşleme tablosu modüle yüklendi.</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>Açılacak analog/sıcaklık eşleme dosyasını seçin</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>Sıcaklık eşleme tablosu içe aktarıldı. Dosya yolu: %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>Dosya içe aktarılamadı. %1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>'%1' tablosu yüklendi.</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>Dosya yüklenemedi. %1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>Kaydedilecek analog/sıcaklık eşleme dosyasını seçin</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>Sıcaklık eşleme tablosu dışa aktarıldı. Dosya yolu: %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>Sıcaklık eşleme tablosu şablonu dışa aktarıldı. Dosya yolu: %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>Şablon dosyası kopyalanamadı. Dosya yolu: %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>Tanınmayan mod = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>%1. satırda hata. Her satırda iki ondalık sayı bulunmalıdır.</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>CSV dosyasında mod bulunamadı</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>Anormal değer %1. Analog değerler %2 ile %3 arasında olmalıdır</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>Anormal değerler %1 ve %2. Sıcaklık değerleri artan sırada olmalıdır</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>Anormal değerler %1 ve %2. Analog değerler aynı olamaz</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>Anormal değerler %1 ve %2. Analog değerler artan veya azalan sırada olmalıdır</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>Virgülle ayrılmış değerler (*.csv);; Tüm dosyalar (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>%2 alan gerekirken %1 alan var; satır atlandı.</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1, satır %2: %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>geçersiz değer</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>Ad, bir proje dosyasının saklayamayacağı bir karakter (denetim karakteri) içeriyor. Lütfen kaldırın.</translation>
        </message>
    </context>
</TS>
