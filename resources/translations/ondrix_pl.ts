<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>O programie Ondrix</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Narzędzie inżynierskie dla rozproszonych we/wy Kesto</translation>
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
            <translation> wersja </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>Licencje innych firm...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>Dodaj moduł</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Tytuł:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Opis</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Wprowadź tytuł.</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>Dodaj sprzęg sieciowy</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Tytuł:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>Adres IP:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nazwa</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>Moduł wbudowany</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>Rozmiar wejść</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> Rozmiar wyjść</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>Wprowadź prawidłowy adres IP.</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>Takie ustawienia komunikacji sprzęgu sieciowego już istnieją.</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Wprowadź tytuł.</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>Wybierz model sprzęgu sieciowego.</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>Automatyczne wyszukiwanie</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nazwa</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Adres IP</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>Adres MAC</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Maska podsieci</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Brama</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>Zastąp projekt</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>Dodaj do projektu</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>Wyszukaj</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>Mrugaj diodą LED</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Zaznacz wszystko</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Odznacz wszystko</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>Trwa automatyczne wyszukiwanie...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Przerwij</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>Automatyczne wyszukiwanie nie powiodło się: żadna karta sieciowa nie mogła wysłać zapytania.</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>Wyszukiwanie zakończone.</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>Automatyczne wyszukiwanie zakończyło się pomyślnie.</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>Nie znaleziono urządzeń.</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>zmień</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Nie udało się wysłać nowych ustawień IP: żadna karta sieciowa nie mogła ich wysłać. Cel: %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>Zmiana danych IP zakończona.</translation>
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
            <translation>%1: %2 jest poza zakresem; użyto %3.</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>Liczba wejść</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>Liczba wyjść</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>Liczba wyjść %1 przekracza pojemność modułu %2; użyto %3.</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>Parametr '%1' nie ma wartości projektu i nie zostanie zapisany do urządzenia. Cel: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>Parametr '%1' nie ma metody dostępu i nie zostanie zapisany do urządzenia. Cel: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>Parametr '%1' jest dłuższy niż 64 słowa i nie zostanie zapisany do urządzenia. Cel: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>Parametr '%1' nie ma metody dostępu i nie zostanie odczytany z urządzenia. Cel: %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Kod produktu</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Wersja oprogramowania</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Czas nadzoru połączenia</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Utrzymaj pracę magistrali modułów przy błędzie modułu</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Nazwa hosta</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Tryb wejść 10/11 zacisku I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Tryb wejść 10/11 zacisku II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Rozmiar wejść</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Rozmiar wyjść</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Czas filtrowania wejść cyfrowych</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Tryb błędu wyjść cyfrowych</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Wartość błędu wyjść cyfrowych</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Tryb błędu wyjść analogowych</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Wartość błędu wyjść analogowych</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Kod błędu</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Czas przetwarzania</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Tryb wejścia</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Górna granica zakresu skalowania wejścia</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Dolna granica zakresu skalowania wejścia</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Rozmiar okna filtra wejścia (0 = wyłączony)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Tryb wyjścia</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Górna granica zakresu skalowania wyjścia</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Dolna granica zakresu skalowania wyjścia</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Czas aktualizacji wyjścia (0 = wyłączony)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Maksymalna wartość wejścia</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Minimalna wartość wejścia</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Typ czujnika</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Wykrywanie kanału</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsjusz / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Przesunięcie temperatury</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Źródło kompensacji zimnego złącza</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Stan kanału</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Wejście cyfrowe</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Metoda wejścia impulsowego</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polaryzacja wejść cyfrowych</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Funkcja DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Funkcja DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Funkcja DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Funkcja DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Funkcja DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Funkcja DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Funkcja DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Funkcja DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Filtr DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Filtr DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Filtr DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Filtr DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Filtr DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Filtr DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Filtr DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Filtr DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Wyjście cyfrowe</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Bajt DO 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Bajt stanu DO 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Metoda wyjścia impulsowego</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polaryzacja wyjść cyfrowych</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Funkcja DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Funkcja DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Funkcja DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Funkcja DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Funkcja DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Funkcja DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Funkcja DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Opcja DO przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Opcja DO 1 przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Opcja DO 2 przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Opcja DO 3 przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Opcja DO 4 przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Opcja DO A przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Opcja DO B przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Ustawienia wyjścia PWM</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Ustawienia wyjścia PWM D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Ustawienia wyjścia PWM D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Ustawienie 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Ustawienie 0: czas cyklu ruchu</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Ustawienie 0: przesunięcie prędkości</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Kompensacja luzu (impulsy)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Dodatkowy zakres modulo pozycji</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1. dodatkowy zakres modulo pozycji</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2. dodatkowy zakres modulo pozycji</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Dodatkowe przesunięcie bazowania</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1. dodatkowe przesunięcie bazowania</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2. dodatkowe przesunięcie bazowania</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Przekładnia elektroniczna</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Przekładnia: ograniczenie kierunku master</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Przekładnia: ograniczenie kierunku slave (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Przekładnia: rozmiar średniej ruchomej</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Przekładnia: okno uchybu nadążania</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Przekładnia: limit czasu uchybu nadążania</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Podkod błędu</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Krzywka elektroniczna</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Krzywka: przesunięcie master</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Krzywka: przesunięcie slave</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Krzywka: tryb startu (kierunek startu slave)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Krzywka: tryb sprzęgania (master)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Krzywka: pozycja sprzęgania (master)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Krzywka: kierunek sprzęgania (master)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Ustawienia wyjść ruchu</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Ustawienia wyjścia ruchu 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Ustawienia wyjścia ruchu 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Ustawienia wyjścia ruchu 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Bajt 0 włączenia kanałów przechwytywania</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Bajt 0 stanu przechwytywania</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Ustawienia przechwytywania</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Ustawienia przechwytywania, kanał 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Ustawienia przechwytywania, kanał 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Ustawienia przechwytywania, kanał 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Ustawienia przechwytywania, kanał 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Ustawienia przechwytywania, kanał 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Ustawienia przechwytywania, kanał 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Wartość przechwycona</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Wartość przechwycona 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Wartość przechwycona 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Wartość przechwycona 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Wartość przechwycona 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Wartość przechwycona 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Wartość przechwycona 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Ustawienia wyzwalania ruchu</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Ustawienia wyzwalania ruchu 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Ustawienia wyzwalania ruchu 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Ustawienia wyzwalania ruchu 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Ustawienia wyzwalania ruchu 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Kod opcji przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Kod błędu</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Słowo sterujące</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Słowo statusu</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Kod opcji reakcji na błąd</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Tryb pracy</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Wskazanie trybu pracy</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Zadana wartość pozycji</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Wewnętrzna rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Zadana wartość prędkości</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Rzeczywista wartość prędkości</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Pozycja docelowa</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Ograniczenie zakresu pozycji</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Dolne ograniczenie zakresu pozycji</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Górne ograniczenie zakresu pozycji</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Przesunięcie bazowania</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Programowe ograniczenie pozycji</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Dolne ograniczenie pozycji</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Górne ograniczenie pozycji</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Maksymalna prędkość profilu</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Maksymalna prędkość silnika</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Prędkość profilu</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Przyspieszenie profilu</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Opóźnienie profilu</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Opóźnienie szybkiego zatrzymania</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Rozdzielczość enkodera pozycji</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Impulsy enkodera</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Obroty silnika</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Przełożenie</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Obroty wału silnika</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Obroty wału napędowego</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Stała posuwu</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Posuw</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Obroty wału</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Metoda bazowania</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Prędkości bazowania</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Prędkość bazowania podczas szukania wyłącznika</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Prędkość bazowania podczas szukania zera</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Przyspieszenie bazowania</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Zryw profilu 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Maksymalne przyspieszenie</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Maksymalne opóźnienie</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Dodatkowa rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1. dodatkowa rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2. dodatkowa rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Dodatkowa rozdzielczość enkodera: impulsy</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1. dodatkowa rozdzielczość enkodera – impulsy enkodera</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2. dodatkowa rozdzielczość enkodera – impulsy enkodera</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Dodatkowe przełożenie: wał silnika</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1. dodatkowe przełożenie – obroty wału silnika</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2. dodatkowe przełożenie – obroty wału silnika</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Dodatkowa stała posuwu: posuw</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1. dodatkowa stała posuwu – posuw</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2. dodatkowa stała posuwu – posuw</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Dodatkowa rozdzielczość enkodera: obroty</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1. dodatkowa rozdzielczość enkodera – obroty silnika</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2. dodatkowa rozdzielczość enkodera – obroty silnika</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Dodatkowe przełożenie: wał napędowy</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1. dodatkowe przełożenie – obroty wału napędowego</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2. dodatkowe przełożenie – obroty wału napędowego</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Dodatkowa stała posuwu: wał napędowy</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1. dodatkowa stała posuwu – obroty wału napędowego</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2. dodatkowa stała posuwu – obroty wału napędowego</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Wewnętrzna zadana wartość pozycji</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Wejścia cyfrowe</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Prędkość docelowa</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Licznik 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Licznik 0: wartość</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Licznik 0: wartość obliczona</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Licznik 0: bit sterujący</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Licznik 0: wartość początkowa</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Licznik 0: tryb</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Licznik 0: tryb obliczania</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Licznik 0: czas próbkowania</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Licznik 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Licznik 1: wartość</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Licznik 1: wartość obliczona</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Licznik 1: bit sterujący</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Licznik 1: wartość początkowa</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Licznik 1: tryb</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Licznik 1: tryb obliczania</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Licznik 1: czas próbkowania</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Licznik 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Licznik 2: wartość</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Licznik 2: wartość obliczona</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Licznik 2: bit sterujący</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Licznik 2: wartość początkowa</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Licznik 2: tryb</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Licznik 2: tryb obliczania</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Licznik 2: czas próbkowania</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Licznik 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Licznik 3: wartość</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Licznik 3: wartość obliczona</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Licznik 3: bit sterujący</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Licznik 3: wartość początkowa</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Licznik 3: tryb</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Licznik 3: tryb obliczania</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Licznik 3: czas próbkowania</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Tryb modułu</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>Porównaj z projektem offline</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Element</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>Wartość offline</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Wartość online</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>Rozpocznij porównanie</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1: brak w projekcie offline</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1: brak w urządzeniu</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>Błąd połączenia. Nie można połączyć się z celem: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>Porównanie zakończone. Konfiguracja jest zgodna. Cel: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>Porównanie zakończone. Konfiguracja jest różna. Cel: %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>Nie można odczytać katalogu sprzęgów '%1'; brak dostępnych modeli sprzęgów.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>kod produktu '%1' nie jest liczbą; wiersz pominięto.</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>katalog modułów nie zawiera wbudowanego zacisku we/wy (kod produktu 0xFFFF); użyto modułów zastępczych.</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>Eksport znaczników</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>Tryb licznika PU</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>Rozszerzenie rozmiaru zespołu EIP</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>Plik '%1' już istnieje. Czy chcesz go zastąpić?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>Nie udało się zapisać pliku '%1' w folderze '%2'</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Nie wyeksportowano żadnych plików!</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>Pomyślnie wyeksportowano %1 plik(ów) '%2' do folderu '%3'</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Zakończ</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>Min. wersja:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2): Jest w trybie offline; urządzenie należy włączyć poleceniami specjalnymi.</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2): Rozszerzenie rozmiaru zespołu EIP jest już włączone.</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Włącz rozszerzenie rozmiaru zespołu EIP dla Kesto.</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Nie udało się włączyć rozszerzenia rozmiaru zespołu EIP. Cel: %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>Wyłączyć rozszerzenie rozmiaru zespołu EIP?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Nie udało się wyłączyć rozszerzenia rozmiaru zespołu EIP. Cel: %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>Cewka wł./wył.</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>Gniazdo 1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>WŁ.</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>WYŁ.</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>Gniazdo 2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>Bazowanie</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Wykonaj</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>Strona dodatnia</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>Strona ujemna</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Stan:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Bieżąca prędkość:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>Postęp:</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>Kierunek:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Prędkość:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>Przyspieszenie:</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>Opóźnienie:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "Bazowanie kończy się po ujemnej stronie czujnika bazowania."
26: "Bazowanie kończy się po dodatniej stronie czujnika bazowania."</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>Ruch JOG</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Uruchom</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Do przodu</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Do tyłu</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>Stan ruchu JOG:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Bieżąca prędkość:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Prędkość:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>Przyspieszenie/opóźnienie:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>Pozycjonowanie</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Uruchom</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Stan:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>Odpowiedź na polecenie:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>Stan sterowania pozycją:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>Liczba impulsów:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Bieżąca prędkość:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>Ilość impulsów:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>Prędkość:</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>Przyspieszenie:</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>Opóźnienie:</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Do przodu</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Do tyłu</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Łączenie ruchów</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>Ruch</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Tryb wyjścia</translation>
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
            <translation>Tryb ruchu</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>Ruch JOG</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Pozycjonowanie</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Bazowanie</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>Prędkość startowa:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>Punkt wejścia szybkiego jako funkcja ruchu</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>Gniazdo 1 jako funkcja ruchu</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>Gniazdo 2 jako funkcja ruchu</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>Gniazdo I, punkt wejścia 10 ustawiony jako funkcja bazowania
Gniazdo I, punkt wejścia 11 ustawiony jako funkcja zatrzymania awaryjnego</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>Gniazdo II, punkt wejścia 10 ustawiony jako funkcja lewej krańcówki
Gniazdo II, punkt wejścia 11 ustawiony jako funkcja prawej krańcówki</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>Wyjście PWM</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>Podstawa czasu PWM:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>PWM gniazdo 1</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Uruchom</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Zatrzymaj</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Wstrzymaj</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>Stan:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>Okres:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>Szerokość:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>Liczba impulsów:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>PWM gniazdo 2</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Wznów</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>Nie zaktualizowano wartości projektu. Nieprawidłowy element: %1. Wymagany format szesnastkowy o długości %2</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>Nie zaktualizowano wartości projektu. Nieprawidłowy element: %1. Wymagany format dziesiętny z zakresu -32768~32767</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>Nie zaktualizowano wartości projektu. Nieprawidłowy element: %1.</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>Sprzęg sieciowy nie ma bitów wyjściowych. Cel: %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>Błąd połączenia. Sprawdź, czy adres IP i port są poprawne</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>Zapis bitów wyjściowych zakończony. Cel: %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>Zapis wyjść analogowych zakończony. Cel: %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>Ten sprzęg sieciowy nie ma modułów. Cel: %1</translation>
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
            <translation>Wartość "%1" jest nieprawidłowa (%2). Wprowadź cztery liczby od 0 do 255 oddzielone kropkami.</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>adres IP</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 nie może być adresem IP sprzęgu: adresy 0.0.0.0, 255.255.255.255 i adresy multicast (od 224.0.0.0 do 239.255.255.255) są niedozwolone.</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>maska podsieci</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 nie jest prawidłową maską podsieci: jej bity jedynkowe muszą następować po sobie od lewej (na przykład 255.255.255.0).</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>brama</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>nd.</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Kod produktu</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Wersja oprogramowania</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Czas nadzoru połączenia</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Utrzymaj pracę magistrali modułów przy błędzie modułu</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Nazwa hosta</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Tryb wejść 10/11 zacisku I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Tryb wejść 10/11 zacisku II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Rozmiar wejść</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Rozmiar wyjść</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Czas filtrowania wejść cyfrowych</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Tryb błędu wyjść cyfrowych</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Wartość błędu wyjść cyfrowych</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Tryb błędu wyjść analogowych</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Wartość błędu wyjść analogowych</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Kod błędu</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Czas przetwarzania</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Tryb wejścia</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Górna granica zakresu skalowania wejścia</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Dolna granica zakresu skalowania wejścia</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Rozmiar okna filtra wejścia (0 = wyłączony)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Tryb wyjścia</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Górna granica zakresu skalowania wyjścia</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Dolna granica zakresu skalowania wyjścia</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Czas aktualizacji wyjścia (0 = wyłączony)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Maksymalna wartość wejścia</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Minimalna wartość wejścia</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Typ czujnika</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Wykrywanie kanału</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsjusz / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Przesunięcie temperatury</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Źródło kompensacji zimnego złącza</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Stan kanału</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Wejście cyfrowe</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Metoda wejścia impulsowego</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polaryzacja wejść cyfrowych</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Funkcja DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Funkcja DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Funkcja DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Funkcja DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Funkcja DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Funkcja DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Funkcja DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Funkcja DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Filtr DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Filtr DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Filtr DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Filtr DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Filtr DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Filtr DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Filtr DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Filtr DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Wyjście cyfrowe</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Bajt DO 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Bajt stanu DO 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Metoda wyjścia impulsowego</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polaryzacja wyjść cyfrowych</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Funkcja DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Funkcja DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Funkcja DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Funkcja DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Funkcja DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Funkcja DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Funkcja DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Opcja DO przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Opcja DO 1 przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Opcja DO 2 przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Opcja DO 3 przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Opcja DO 4 przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Opcja DO A przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Opcja DO B przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Ustawienia wyjścia PWM</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Ustawienia wyjścia PWM D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Ustawienia wyjścia PWM D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Ustawienie 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Ustawienie 0: czas cyklu ruchu</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Ustawienie 0: przesunięcie prędkości</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Kompensacja luzu (impulsy)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Dodatkowy zakres modulo pozycji</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1. dodatkowy zakres modulo pozycji</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2. dodatkowy zakres modulo pozycji</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Dodatkowe przesunięcie bazowania</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1. dodatkowe przesunięcie bazowania</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2. dodatkowe przesunięcie bazowania</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Przekładnia elektroniczna</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Przekładnia: ograniczenie kierunku master</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Przekładnia: ograniczenie kierunku slave (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Przekładnia: rozmiar średniej ruchomej</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Przekładnia: okno uchybu nadążania</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Przekładnia: limit czasu uchybu nadążania</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Podkod błędu</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Krzywka elektroniczna</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Krzywka: przesunięcie master</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Krzywka: przesunięcie slave</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Krzywka: tryb startu (kierunek startu slave)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Krzywka: tryb sprzęgania (master)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Krzywka: pozycja sprzęgania (master)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Krzywka: kierunek sprzęgania (master)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Ustawienia wyjść ruchu</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Ustawienia wyjścia ruchu 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Ustawienia wyjścia ruchu 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Ustawienia wyjścia ruchu 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Bajt 0 włączenia kanałów przechwytywania</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Bajt 0 stanu przechwytywania</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Ustawienia przechwytywania</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Ustawienia przechwytywania, kanał 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Ustawienia przechwytywania, kanał 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Ustawienia przechwytywania, kanał 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Ustawienia przechwytywania, kanał 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Ustawienia przechwytywania, kanał 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Ustawienia przechwytywania, kanał 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Wartość przechwycona</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Wartość przechwycona 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Wartość przechwycona 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Wartość przechwycona 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Wartość przechwycona 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Wartość przechwycona 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Wartość przechwycona 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Ustawienia wyzwalania ruchu</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Ustawienia wyzwalania ruchu 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Ustawienia wyzwalania ruchu 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Ustawienia wyzwalania ruchu 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Ustawienia wyzwalania ruchu 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Kod opcji przy zerwaniu połączenia</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Kod błędu</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Słowo sterujące</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Słowo statusu</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Kod opcji reakcji na błąd</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Tryb pracy</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Wskazanie trybu pracy</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Zadana wartość pozycji</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Wewnętrzna rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Zadana wartość prędkości</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Rzeczywista wartość prędkości</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Pozycja docelowa</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Ograniczenie zakresu pozycji</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Dolne ograniczenie zakresu pozycji</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Górne ograniczenie zakresu pozycji</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Przesunięcie bazowania</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Programowe ograniczenie pozycji</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Dolne ograniczenie pozycji</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Górne ograniczenie pozycji</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Maksymalna prędkość profilu</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Maksymalna prędkość silnika</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Prędkość profilu</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Przyspieszenie profilu</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Opóźnienie profilu</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Opóźnienie szybkiego zatrzymania</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Rozdzielczość enkodera pozycji</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Impulsy enkodera</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Obroty silnika</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Przełożenie</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Obroty wału silnika</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Obroty wału napędowego</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Stała posuwu</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Posuw</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Obroty wału</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Metoda bazowania</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Prędkości bazowania</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Prędkość bazowania podczas szukania wyłącznika</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Prędkość bazowania podczas szukania zera</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Przyspieszenie bazowania</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Zryw profilu 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Maksymalne przyspieszenie</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Maksymalne opóźnienie</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Dodatkowa rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1. dodatkowa rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2. dodatkowa rzeczywista wartość pozycji</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Dodatkowa rozdzielczość enkodera: impulsy</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1. dodatkowa rozdzielczość enkodera – impulsy enkodera</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2. dodatkowa rozdzielczość enkodera – impulsy enkodera</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Dodatkowe przełożenie: wał silnika</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1. dodatkowe przełożenie – obroty wału silnika</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2. dodatkowe przełożenie – obroty wału silnika</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Dodatkowa stała posuwu: posuw</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1. dodatkowa stała posuwu – posuw</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2. dodatkowa stała posuwu – posuw</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Dodatkowa rozdzielczość enkodera: obroty</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1. dodatkowa rozdzielczość enkodera – obroty silnika</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2. dodatkowa rozdzielczość enkodera – obroty silnika</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Dodatkowe przełożenie: wał napędowy</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1. dodatkowe przełożenie – obroty wału napędowego</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2. dodatkowe przełożenie – obroty wału napędowego</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Dodatkowa stała posuwu: wał napędowy</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1. dodatkowa stała posuwu – obroty wału napędowego</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2. dodatkowa stała posuwu – obroty wału napędowego</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Wewnętrzna zadana wartość pozycji</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Wejścia cyfrowe</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Prędkość docelowa</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Licznik 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Licznik 0: wartość</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Licznik 0: wartość obliczona</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Licznik 0: bit sterujący</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Licznik 0: wartość początkowa</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Licznik 0: tryb</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Licznik 0: tryb obliczania</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Licznik 0: czas próbkowania</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Licznik 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Licznik 1: wartość</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Licznik 1: wartość obliczona</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Licznik 1: bit sterujący</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Licznik 1: wartość początkowa</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Licznik 1: tryb</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Licznik 1: tryb obliczania</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Licznik 1: czas próbkowania</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Licznik 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Licznik 2: wartość</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Licznik 2: wartość obliczona</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Licznik 2: bit sterujący</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Licznik 2: wartość początkowa</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Licznik 2: tryb</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Licznik 2: tryb obliczania</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Licznik 2: czas próbkowania</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Licznik 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Licznik 3: wartość</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Licznik 3: wartość obliczona</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Licznik 3: bit sterujący</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Licznik 3: wartość początkowa</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Licznik 3: tryb</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Licznik 3: tryb obliczania</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Licznik 3: czas próbkowania</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Tryb modułu</translation>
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
            <translation>0,5 ms (szybkie przetwarzanie, tylko jeden kanał)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Wyłączony</translation>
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
            <translation>Wyłączony</translation>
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
            <translation>Zdefiniowany przez użytkownika</translation>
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
            <translation>Celsjusz</translation>
        </message>
        <message>
            <source>Fahrenheit</source>
            <translation>Fahrenheit</translation>
        </message>
        <message>
            <source>Built-in temperature sensor</source>
            <translation>Wbudowany czujnik temperatury</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>Temperatura kanału 0</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>Temperatura kanału 1</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>Temperatura kanału 2</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>Temperatura kanału 3</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>Wejście ogólne</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>Licznik prosty 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>Licznik dwukierunkowy 0: kwadratura A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>Licznik dwukierunkowy 0: kwadratura A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>Licznik dwukierunkowy 0: kwadratura A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>Licznik dwukierunkowy 0: w górę/w dół</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>Licznik dwukierunkowy 0: impuls/kierunek</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>Licznik dwukierunkowy 1: start/stop i zerowanie</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>Licznik prosty 2/3 z start/stop</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>Licznik prosty 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>Licznik dwukierunkowy 1: kwadratura A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>Licznik dwukierunkowy 1: kwadratura A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>Licznik dwukierunkowy 1: kwadratura A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>Licznik dwukierunkowy 1: w górę/w dół</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>Licznik dwukierunkowy 1: impuls/kierunek</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>Licznik dwukierunkowy 0: start/stop i zerowanie</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>Licznik prosty 0/1 z start/stop</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Zmieniono konfigurację modułów</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Błąd komunikacji magistrali modułów</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Liczba modułów przekracza 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Przeciążenie zasilania modułów</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Przekroczono czas nadzoru połączenia</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Wykryto nieznany moduł</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Błąd parametru modułu</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Błąd wbudowanych we/wy</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Wystąpił reset watchdoga</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Błąd pamięci wewnętrznej</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Utracono połączenie z siecią polową</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Zarezerwowany</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Kanał 0: wejście powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Kanał 1: wejście powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Kanał 2: wejście powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Kanał 3: wejście powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Kanał 0: wejście poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Kanał 1: wejście poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Kanał 2: wejście poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Kanał 3: wejście poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Kanał 0: przerwa przewodu</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Kanał 1: przerwa przewodu</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Kanał 2: przerwa przewodu</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Kanał 3: przerwa przewodu</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Awaria zewnętrznego zasilania 24 V</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Błąd ustawienia parametrów</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Awaria sprzętu</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Błąd komunikacji wewnętrznej modułu</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Kanał 0: powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Kanał 1: powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Kanał 2: powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Kanał 3: powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Kanał 0: poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Kanał 1: poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Kanał 2: poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Kanał 3: poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Kanał 0: przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Kanał 1: przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Kanał 2: przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Kanał 3: przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Błąd kompensacji zimnego złącza</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Błąd tabeli odwzorowania</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normalny</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Przekroczenie zakresu</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Poniżej zakresu</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Wyłączony</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>Ustawienia wyjścia szybkiego</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>Stan pracy</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>Tryb inicjalizacji</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>Tryb przedoperacyjny</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>Tryb operacyjny</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>Ustawienie diod LED</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>Dioda LED IN0/IN1 dla wejścia 0/wejścia 1</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>Dioda LED IN0/IN1 dla HSO1/HSO2</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>Bieżący tryb:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>Cewka wł./wył.</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>Wyjście PWM</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Ruch</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>Wyjście szybkie nadal pracuje. Zamknąć i pozostawić je w pracy?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>w wierszu %1</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>koniec pliku</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>Błąd XML w wierszu %1, kolumna %2: %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>Oczekiwano %1, a znaleziono %2 %3.</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>&lt;%1&gt; w wierszu %2 nie może zawierać elementów, znaleziono %3 %4.</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>Grupa ruchu "%1" w wierszu %2 ma %3 bajtów; grupa ruchu może mieć najwyżej %4 bajtów.</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>Obiekt ruchu "%1" w wierszu %2 ma %3 bajtów; obiekt ruchu może mieć najwyżej %4 bajtów.</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>wartość domyślna elementu</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1: DefaultValue %2 elementu &lt;Ref&gt; "%3" w wierszu %4.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>&lt;Ref&gt; "%1" w wierszu %2 ma %3 słów; blok rejestrów może mieć najwyżej %4 słów.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>&lt;Ref&gt; "%1" w wierszu %2 zagnieżdża grupy głębiej niż %3 poziomy.</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1: Number "%2" polecenia "%3" %4.</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>znacznik ma nieprawidłowy atrybut</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 musi mieć ID jako pierwszy atrybut.</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>Brak pliku %1.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>Nie można odczytać pliku %1: %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Informacje o adresach Modbus</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>Kod funkcji odczytu</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>Kod funkcji zapisu</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>Adres od 0 (szesnastkowo)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>Adres od 0 (dziesiętnie)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>Adres od 1 (szesnastkowo)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>Adres od 1 (dziesiętnie)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>Przesunięcie bitu</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>Wartość nie jest poprawną liczbą dziesiętną lub jest spoza zakresu %1~%2</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>Długość musi być mniejsza niż %1</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>Tekst nie może być pusty.</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>Wartość musi być w formacie szesnastkowym.</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>Wartość musi być liczbą zmiennoprzecinkową.</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>Wybór kanałów</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Zaznacz wszystko</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Odznacz wszystko</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Wersja urządzenia podrzędnego Modbus TCP:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Kanał</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Inicjalizacja</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>W CodeSys maksymalna liczba inicjalizacji urządzenia podrzędnego Modbus wynosi 20.</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>Wybierz miejsce zapisu pliku PLCOpenXML</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>Plik PLCOpenXML (*.xml);; Wszystkie pliki (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 przekracza limit kanałów; maksymalna liczba kanałów wynosi 127</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 przekracza limit inicjalizacji
 W CodeSys maksymalna liczba inicjalizacji urządzenia podrzędnego Modbus wynosi 20.</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>Wyeksportowano plik</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Nie udało się zapisać pliku</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Nie wyeksportowano żadnych plików!</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>Nie można odczytać katalogu modułów '%1'; brak dostępnych modeli modułów.</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>rodzaj %1 nie jest rodzajem modułu (0 do 4); wiersz pominięto.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>kod produktu '%1' nie jest liczbą; wiersz pominięto.</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>Przekroczono maksymalną liczbę 16 modułów.</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>Przekroczono maksymalną moc zasilania 10 W, bieżący pobór %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>Adres MAC:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>Adres IP:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>Maska podsieci:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>Brama:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>Zmień adres IP</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>Błąd połączenia. Nie można połączyć się z celem: %1 IP: %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>Zmiana IP dotyczy tylko tego projektu.</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>Zmień adres IP (offline)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>Zmieniono IP na %1, maskę podsieci na %2, bramę na %3. Cel: %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>Zmieniono IP na %1 lokalnie (tylko w projekcie). Cel: %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Nie udało się wysłać nowych ustawień IP: żadna karta sieciowa nie mogła ich wysłać. Cel: %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>Operacja nie powiodła się. Profil sprzęgu nie zawiera parametru '%1'.</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>Operacja nie powiodła się. %1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>Nie zaktualizowano wartości projektu. Przyczyna: %1. Cel: %2, %3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>Ostrzeżenie: prawidłowa wartość powinna mieścić się w zakresie %1~%2. Cel: %3, %4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>Nie udało się połączyć ze sprzęgiem sieciowym. Sprawdź, czy adres IP jest poprawny. Cel: %1.</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>Operacja nie powiodła się. Bieżąca wersja oprogramowania sprzęgu to '%1'. Zaktualizuj oprogramowanie sprzęgu do wersji wyższej niż '1.0.1.0', aby obsługiwać moduły analogowe i temperaturowe.</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>Błąd połączenia. Sprawdź, czy adres IP i port są poprawne.</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>Wykryto nierozpoznane moduły. Pobierz nowszą wersję programu %1.</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>Ustawienia modułów różnią się między urządzeniem a projektem. Cel: %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>Konfiguracja offline i online różni się. Popraw problemy w następnym oknie.</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>Operacja nie powiodła się. Profil sprzęgu nie zawiera parametru '%1'. Cel: %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>Temperatura</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>Wartość analogowa</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>Wykres temperatura/wartość analogowa</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>Zmiana IP urządzenia</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>Maska podsieci:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>Brama:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Zastosuj</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>Polecenia specjalne</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Wyślij</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Anuluj</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>Czy chcesz wysłać polecenie "%1"?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>Nie udało się wysłać polecenia "%1". Cel: %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>Wysłano polecenie "%1". Cel: %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>Nie udało się rozpocząć monitorowania. %1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>Czy chcesz zatrzymać monitorowanie?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>Co najmniej dwa sprzęgi sieciowe mają ten sam adres IP. Cel: %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>Ustawienia urządzenia różnią się od ustawień projektu. Cel: %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>Błąd połączenia. Cel: %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>Rozpoczęto monitorowanie.</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>Zatrzymano monitorowanie.</translation>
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
            <translation>We/Wy / Moduły</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Nazwa kanału</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Wartość online</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>Wartość projektu</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>Mapa adresów</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>Nr gniazda / Model</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>Nr kanału</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>Słowo wejściowe (3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>Bit wejściowy (1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>Słowo wyjściowe (4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>Bit wyjściowy (0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Parametry</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Mapowanie Modbus</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>Informacje o zasilaniu</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>Całkowity pobór (5 V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>Całkowity pobór (24 V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Plik</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edycja</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Widok</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Online</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Narzędzia</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>Zmień język</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Pomoc</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Pasek narzędzi</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>Okno projektu</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>Komunikaty dziennika</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Godzina</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Komunikat</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Otwórz</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>Nowy</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>Zapisz</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>Zapisz jako</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>Eksportuj znaczniki</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>Eksportuj PLCopenXML</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>Eksportuj EDS EtherNet/IP</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>Sprzęg sieciowy</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>Moduł</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>Przenieś w górę</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>Przenieś w dół</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>Usuń</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>Zmień nazwę</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>Zmień IP (offline)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>Automatyczne wyszukiwanie</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>Porównaj z projektem offline</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>Zapisz do urządzenia</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>Zapisz wszystko do urządzenia</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Odczytaj z urządzenia</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>Odczytaj wszystko z urządzenia</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>Polecenia specjalne</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>Zmień IP</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>Tabela temperatur użytkownika</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>Rozpocznij monitorowanie</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>Monitoruj jednorazowo</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>Zatrzymaj monitorowanie</translation>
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
            <translation>O programie Ondrix...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>Ustawienia wyjść szybkich</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Chiński uproszczony</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>Chiński tradycyjny</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Angielski</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francuski</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Niemiecki</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Włoski</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japoński</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Koreański</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polski</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Rosyjski</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Hiszpański</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turecki</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>Zapis parametrów do urządzenia zakończony. Cel: %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>Zapis parametrów do urządzenia nie powiódł się. Cel: %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>Zapis parametrów do urządzenia zakończony. Cel: %1 i jego moduły</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>Zapis parametrów do urządzenia nie powiódł się. Cel: %1 i wszystkie jego moduły</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>bity/wartości wyjść</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>parametry</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>Odczyt z urządzenia (%1) zakończony. Cel: %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>Odczyt z urządzenia (%1) nie powiódł się. Cel: %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>Odczyt parametrów z urządzenia zakończony. Cel: %1 i jego moduły</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>Odczyt parametrów z urządzenia nie powiódł się. Cel: %1 i jego moduły</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>bity wyjść</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>Monitorowanie (%1) zakończone. Cel: %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>Monitorowanie (%1) nie powiodło się. Cel: %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>Wybierz folder eksportu znaczników</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>Cel: %1 zgłasza błąd. Kod błędu: %2. Komunikat błędu: %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>Projekt został zmieniony. Czy chcesz go zapisać?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>Utworzono nowy pusty projekt.</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>Wybierz projekt Tavrel Ondrix do otwarcia</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Projekt Ondrix (*.ondp);; Wszystkie pliki (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>Otwarto projekt. Ścieżka: %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>Nie udało się otworzyć projektu. Ścieżka: %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>Nie można otworzyć pliku projektu utworzonego w nowszej wersji %1. Bieżąca wersja: %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>Wybierz miejsce zapisu pliku projektu</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Projekt Ondrix (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>Nie udało się zapisać projektu. Ścieżka: %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>Zapisano projekt. Ścieżka: %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>Dodano sprzęg sieciowy. Cel: %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>Nie udało się dodać modułu "%1". %2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>Czy na pewno chcesz usunąć %1?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>Usunięto element. Cel: %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Nowa nazwa:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>Nazwa nie może być pusta.</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Nie udało się przetworzyć pliku Kesto.xml.</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>Uruchomiono %1. Wersja produktu: %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Wyczyść dziennik</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>Czy na pewno chcesz usunąć dziennik?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>Nie można wczytać pliku tłumaczenia '%1'.</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>Zakończyć działanie programu?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Zmieniono konfigurację modułów</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Błąd komunikacji magistrali modułów</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Liczba modułów przekracza 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Przeciążenie zasilania modułów</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Przekroczono czas nadzoru połączenia</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Wykryto nieznany moduł</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Błąd parametru modułu</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Błąd wbudowanych we/wy</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Wystąpił reset watchdoga</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Błąd pamięci wewnętrznej</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Utracono połączenie z siecią polową</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Zarezerwowany</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Kanał 0: wejście powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Kanał 1: wejście powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Kanał 2: wejście powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Kanał 3: wejście powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Kanał 0: wejście poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Kanał 1: wejście poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Kanał 2: wejście poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Kanał 3: wejście poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Kanał 0: przerwa przewodu</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Kanał 1: przerwa przewodu</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Kanał 2: przerwa przewodu</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Kanał 3: przerwa przewodu</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Awaria zewnętrznego zasilania 24 V</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Błąd ustawienia parametrów</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Awaria sprzętu</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Błąd komunikacji wewnętrznej modułu</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Kanał 0: powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Kanał 1: powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Kanał 2: powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Kanał 3: powyżej zakresu</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Kanał 0: poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Kanał 1: poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Kanał 2: poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Kanał 3: poniżej zakresu</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Kanał 0: przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Kanał 1: przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Kanał 2: przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Kanał 3: przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Błąd kompensacji zimnego złącza</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Błąd tabeli odwzorowania</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normalny</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Przekroczenie zakresu</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Poniżej zakresu</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Przerwa w obwodzie czujnika</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Wyłączony</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>Tabela temperatury</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>Tryb:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>Wartość temperatury</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>Wartość analogowa</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Plik</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importuj</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>Eksportuj szablon</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>Wczytaj predefiniowaną tabelę temperatury</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Wczytaj</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; Moduł analogowy</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>Moduł-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;Moduł</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>Nie udało się odczytać liczby zmiennoprzecinkowej %1</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>Odczyt zakończony, ale nie znaleziono tabeli odwzorowania.</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>Postępuj zgodnie z poniższymi instrukcjami:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. Naciśnij </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation>, aby pobrać plik szablonu (pt100)</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. Edytuj plik szablonu</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. Naciśnij </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation>, aby zaimportować edytowany plik CSV</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. Naciśnij </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation>, aby zapisać tabelę do modułu</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>Odczytano tabelę odwzorowania temperatury.</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>Brak tabeli odwzorowania temperatury do zapisania. Najpierw zaimportuj lub wczytaj tabelę.</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>Tabela odwzorowania temperatury ma %1 punktów, więcej niż moduł może pomieścić (%2).</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>Zapisano tabelę odwzorowania temperatury do modułu.</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>Wybierz plik odwzorowania analogowo-temperaturowego do otwarcia</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>Zaimportowano tabelę odwzorowania temperatury. Ścieżka pliku: %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>Nie udało się zaimportować pliku. %1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>Wczytano tabelę '%1'.</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>Nie udało się wczytać pliku. %1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>Wybierz plik odwzorowania analogowo-temperaturowego do zapisania</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>Wyeksportowano tabelę odwzorowania temperatury. Ścieżka pliku: %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>Wyeksportowano szablon tabeli odwzorowania temperatury. Ścieżka pliku: %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>Nie udało się skopiować pliku szablonu. Ścieżka pliku: %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>Nierozpoznany tryb = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>Błąd w wierszu %1. Każdy wiersz musi zawierać dwie liczby zmiennoprzecinkowe.</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>Nie znaleziono trybu w pliku CSV</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>Nieprawidłowa wartość %1. Wartości analogowe muszą mieścić się między %2 a %3</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>Nieprawidłowe wartości %1 i %2. Wartości temperatury muszą tworzyć ciąg rosnący</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>Nieprawidłowe wartości %1 i %2. Wartości analogowe nie mogą być równe</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>Nieprawidłowe wartości %1 i %2. Wartości analogowe muszą tworzyć ciąg rosnący lub malejący</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>Wartości rozdzielane przecinkami (*.csv);; Wszystkie pliki (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>%1 pól zamiast wymaganych %2; wiersz pominięto.</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1, wiersz %2: %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>nieprawidłowa wartość</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>Nazwa zawiera znak, którego plik projektu nie może zapisać (znak sterujący). Usuń go.</translation>
        </message>
    </context>
</TS>
