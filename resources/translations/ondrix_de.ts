<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>Über Ondrix</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Engineering-Werkzeug für Kesto-Remote-I/O</translation>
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
            <translation> Version </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>Lizenzen von Drittanbietern...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>Modul hinzufügen</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Titel:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modell</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Bitte geben Sie einen Titel ein.</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>Netzwerkkoppler hinzufügen</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Titel:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP-Adresse:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>Integriertes Modul</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>Eingangsgröße</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> Ausgangsgröße</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>Bitte geben Sie eine gültige IP-Adresse ein.</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>Diese Kommunikationseinstellung des Netzwerkkopplers ist bereits vorhanden.</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Bitte geben Sie einen Titel ein.</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>Bitte wählen Sie ein Netzwerkkoppler-Modell aus.</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>Automatische Suche</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>MAC-Adresse</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Subnetzmaske</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>Projekt überschreiben</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>Zum Projekt hinzufügen</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>LED blinken lassen</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alle auswählen</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Auswahl aufheben</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>Automatische Suche läuft...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>Automatische Suche fehlgeschlagen: Kein Netzwerkadapter konnte die Suchanfrage senden.</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>Suche abgeschlossen.</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>Die automatische Suche wurde erfolgreich abgeschlossen.</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>Keine Geräte gefunden.</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>ändern</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Die neuen IP-Einstellungen konnten nicht gesendet werden: Kein Netzwerkadapter konnte sie senden. Ziel: %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>Die IP-Daten wurden geändert.</translation>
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
            <translation>%1: %2 liegt außerhalb des Bereichs; %3 wird verwendet.</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>Eingangsanzahl</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>Ausgangsanzahl</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>Die Ausgangsanzahl %1 ist größer, als ein %2-Modul hat; %3 wird verwendet.</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>Der Parameter '%1' hat keinen Projektwert und wird nicht in das Gerät geladen. Ziel: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>Für den Parameter '%1' gibt es keine Zugriffsart; er wird nicht in das Gerät geladen. Ziel: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>Der Parameter '%1' ist länger als 64 Wörter und wird nicht in das Gerät geladen. Ziel: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>Für den Parameter '%1' gibt es keine Zugriffsart; er wird nicht aus dem Gerät gelesen. Ziel: %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Produktcode</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Firmware-Version</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Life-Guard-Zeit</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Modulbus bei Modulfehler weiterbetreiben</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Hostname</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Modus der Eingänge 10/11 von Klemme I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Modus der Eingänge 10/11 von Klemme II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Eingangsgröße</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Ausgangsgröße</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Filterzeit der Digitaleingänge</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Fehlerverhalten der Digitalausgänge</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Fehlerwert der Digitalausgänge</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Fehlerverhalten der Analogausgänge</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Fehlerwert der Analogausgänge</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Fehlercode</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Wandlungszeit</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Eingangsmodus</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Obergrenze des Eingangs-Skalierbereichs</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Untergrenze des Eingangs-Skalierbereichs</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Filterfenster des Eingangs (0 = aus)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Ausgangsmodus</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Obergrenze des Ausgangs-Skalierbereichs</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Untergrenze des Ausgangs-Skalierbereichs</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Aktualisierungszeit des Ausgangs (0 = aus)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Eingangsmaximalwert</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Eingangsminimalwert</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Sensortyp</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Kanalerkennung</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Temperaturoffset</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Quelle der Vergleichsstellenkompensation</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Kanalstatus</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Digitaleingang</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Impulseingangsart</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polarität der Digitaleingänge</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI-Funktion</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI 1: Funktion</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI 2: Funktion</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI 3: Funktion</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI 4: Funktion</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DI A: Funktion</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DI B: Funktion</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DI Z: Funktion</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DI-Filter</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1: Filter</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2: Filter</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3: Filter</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4: Filter</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A: Filter</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B: Filter</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z: Filter</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Digitalausgang</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO-Byte 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO-Statusbyte 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Impulsausgangsart</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polarität der Digitalausgänge</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO-Funktion</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO 1: Funktion</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO 2: Funktion</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO 3: Funktion</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO 4: Funktion</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DO A: Funktion</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DO B: Funktion</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO-Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM-Ausgangseinstellung</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM-Ausgang D0 Einstellung</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM-Ausgang D1/PB Einstellung</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Einstellung 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Einstellung 0: Bewegungszykluszeit</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Einstellung 0: Geschwindigkeitsoffset</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Spielkompensation (Impulse)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Zusätzlicher Positions-Modulobereich</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1. zusätzlicher Positions-Modulobereich</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2. zusätzlicher Positions-Modulobereich</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Zusätzlicher Referenzoffset</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1. zusätzlicher Referenzoffset</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2. zusätzlicher Referenzoffset</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Getriebe (elektronisch)</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Getriebe: Richtungsbegrenzung Master</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Getriebe: Richtungsbegrenzung Slave (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Getriebe: Größe des gleitenden Mittelwerts</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Getriebe: Schleppfehlerfenster</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Getriebe: Schleppfehler-Zeitüberschreitung</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Unterfehlercode</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Kurvenscheibe</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Kurvenscheibe: Master-Offset</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Kurvenscheibe: Slave-Offset</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Kurvenscheibe: Startmodus (Startrichtung Slave)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Kurvenscheibe: Einkuppelmodus (Master)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Kurvenscheibe: Einkuppelposition (Master)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Kurvenscheibe: Einkuppelrichtung (Master)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Einstellung der Bewegungsausgänge</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Bewegungsausgang-Einstellung 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Bewegungsausgang-Einstellung 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Bewegungsausgang-Einstellung 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Freigabebyte 0 der Erfassungskanäle</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Statusbyte 0 der Erfassung</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Erfassungseinstellung</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Erfassungseinstellung Kanal 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Erfassungseinstellung Kanal 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Erfassungseinstellung Kanal 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Erfassungseinstellung Kanal 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Erfassungseinstellung Kanal 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Erfassungseinstellung Kanal 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Erfassungswert</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Erfassungswert 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Erfassungswert 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Erfassungswert 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Erfassungswert 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Erfassungswert 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Erfassungswert 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Einstellung der Bewegungstrigger</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Bewegungstrigger-Einstellung 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Bewegungstrigger-Einstellung 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Bewegungstrigger-Einstellung 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Bewegungstrigger-Einstellung 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Fehlercode</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Steuerwort</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Statuswort</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Fehlerreaktion</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Betriebsart</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Anzeige der Betriebsart</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Positionssollwert</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Interner Positionsistwert</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Positionsistwert</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Geschwindigkeitssollwert</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Geschwindigkeitsistwert</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Zielposition</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Positionsbereichsgrenze</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Untere Positionsbereichsgrenze</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Obere Positionsbereichsgrenze</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Referenzoffset</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Software-Endlagen</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Untere Software-Endlage</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Obere Software-Endlage</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Maximale Profilgeschwindigkeit</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Maximale Motordrehzahl</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Profilgeschwindigkeit</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Profilbeschleunigung</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Profilverzögerung</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Schnellhalt-Verzögerung</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Geberauflösung</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Geberinkremente</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Motorumdrehungen</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Übersetzungsverhältnis</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Umdrehungen der Motorwelle</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Vorschubkonstante</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Vorschub</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Wellenumdrehungen</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Referenzfahrtmethode</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Referenzfahrtgeschwindigkeiten</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Referenzfahrtgeschwindigkeit bei Schaltersuche</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Referenzfahrtgeschwindigkeit bei Nullpunktsuche</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Referenzfahrtbeschleunigung</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Profilruck 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Maximale Beschleunigung</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Maximale Verzögerung</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Zusätzlicher Positionsistwert</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1. zusätzlicher Positionsistwert</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2. zusätzlicher Positionsistwert</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Zusätzliche Geberauflösung: Inkremente</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1. zusätzliche Geberauflösung – Geberinkremente</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2. zusätzliche Geberauflösung – Geberinkremente</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Zusätzliches Übersetzungsverhältnis: Motorwelle</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1. zusätzliches Übersetzungsverhältnis – Umdrehungen der Motorwelle</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2. zusätzliches Übersetzungsverhältnis – Umdrehungen der Motorwelle</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Zusätzliche Vorschubkonstante: Vorschub</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1. zusätzliche Vorschubkonstante – Vorschub</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2. zusätzliche Vorschubkonstante – Vorschub</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Zusätzliche Geberauflösung: Motorumdrehungen</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1. zusätzliche Geberauflösung – Motorumdrehungen</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2. zusätzliche Geberauflösung – Motorumdrehungen</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Zusätzliches Übersetzungsverhältnis: Antriebswelle</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1. zusätzliches Übersetzungsverhältnis – Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2. zusätzliches Übersetzungsverhältnis – Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Zusätzliche Vorschubkonstante: Antriebswelle</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1. zusätzliche Vorschubkonstante – Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2. zusätzliche Vorschubkonstante – Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Interner Positionssollwert</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Digitaleingänge</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Zielgeschwindigkeit</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Zähler 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Zähler 0: Wert</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Zähler 0: berechneter Wert</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Zähler 0: Steuerbit</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Zähler 0: Anfangswert</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Zähler 0: Modus</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Zähler 0: Berechnungsmodus</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Zähler 0: Abtastzeit</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Zähler 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Zähler 1: Wert</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Zähler 1: berechneter Wert</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Zähler 1: Steuerbit</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Zähler 1: Anfangswert</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Zähler 1: Modus</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Zähler 1: Berechnungsmodus</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Zähler 1: Abtastzeit</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Zähler 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Zähler 2: Wert</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Zähler 2: berechneter Wert</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Zähler 2: Steuerbit</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Zähler 2: Anfangswert</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Zähler 2: Modus</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Zähler 2: Berechnungsmodus</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Zähler 2: Abtastzeit</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Zähler 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Zähler 3: Wert</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Zähler 3: berechneter Wert</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Zähler 3: Steuerbit</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Zähler 3: Anfangswert</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Zähler 3: Modus</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Zähler 3: Berechnungsmodus</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Zähler 3: Abtastzeit</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Modulmodus</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>Mit Offline-Projekt vergleichen</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Element</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>Offline-Wert</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Online-Wert</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>Vergleich starten</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1: offline nicht vorhanden</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1: online nicht vorhanden</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>Verbindung fehlgeschlagen. Keine Verbindung zum Ziel möglich: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>Vergleich abgeschlossen. Die Konfiguration ist gleich. Ziel: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>Vergleich abgeschlossen. Die Konfiguration ist unterschiedlich. Ziel: %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>Der Kopplerkatalog '%1' kann nicht gelesen werden; es sind keine Kopplermodelle verfügbar.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>Produktcode '%1' ist keine Zahl; die Zeile wird übersprungen.</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>Der Modulkatalog enthält keine integrierte E/A-Klemme (Produktcode 0xFFFF); Platzhaltermodule werden verwendet.</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>Tags exportieren</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>PU-Zählermodus</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>Erweiterte EIP-Assembly-Größe</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>Die Datei '%1' ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>Die Datei '%1' im Ordner '%2' konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Es wurden keine Dateien exportiert!</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>%1 Datei(en) '%2' erfolgreich in den Ordner '%3' exportiert</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>Min. Rev.:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2): Ist offline; das Gerät muss über Sonderbefehle aktiviert werden.</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2): Die erweiterte EIP-Assembly-Größe ist bereits aktiviert.</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Erweiterte EIP-Assembly-Größe für den Kesto aktivieren.</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Die erweiterte EIP-Assembly-Größe konnte nicht aktiviert werden. Ziel: %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>Erweiterte EIP-Assembly-Größe deaktivieren?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Die erweiterte EIP-Assembly-Größe konnte nicht deaktiviert werden. Ziel: %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>Spule ein/aus</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>Steckplatz 1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>EIN</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>AUS</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>Steckplatz 2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>Referenzfahrt</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Ausführen</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>Positive Seite</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>Negative Seite</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Status:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Aktuelle Geschwindigkeit:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>Fortschritt:</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>Richtung:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Geschwindigkeit:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>Beschleunigung:</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>Verzögerung:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "Referenzfahrt endet auf der negativen Seite des Referenzschalters."
26: "Referenzfahrt endet auf der positiven Seite des Referenzschalters."</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>Tippbetrieb</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Rückwärts</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>Tippbetriebszustand:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Aktuelle Geschwindigkeit:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Geschwindigkeit:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>Beschleunigung/Verzögerung:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>Positionierung</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Status:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>Befehlsantwort:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>Status der Positionsregelung:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>Impulszahl:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Aktuelle Geschwindigkeit:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>Impulsmenge:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>Geschwindigkeit:</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>Beschleunigung:</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>Verzögerung:</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Vorwärts</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Rückwärts</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Überschleifen</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>Bewegung</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Ausgangsmodus</translation>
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
            <translation>Bewegungsmodus</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>Tippbetrieb</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Positionierung</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Referenzfahrt</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>Startgeschwindigkeit:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>Hochgeschwindigkeitseingang als Bewegungsfunktion</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>Steckplatz 1 als Bewegungsfunktion</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>Steckplatz 2 als Bewegungsfunktion</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>Steckplatz I, Eingang 10 ist als Referenzschalter gesetzt
Steckplatz I, Eingang 11 ist als Not-Halt gesetzt</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>Steckplatz II, Eingang 10 ist als linker Endschalter gesetzt
Steckplatz II, Eingang 11 ist als rechter Endschalter gesetzt</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>PWM-Ausgang</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>PWM-Zeitbasis:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>PWM Steckplatz 1</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausieren</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>Zustand:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>Periodendauer:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>Pulsbreite:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>Impulszahl:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>PWM Steckplatz 2</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Fortsetzen</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>Projektwert nicht aktualisiert. Ungültiger Eintrag: %1. Erwartet wird ein Hexadezimalwert der Länge %2</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>Projektwert nicht aktualisiert. Ungültiger Eintrag: %1. Erwartet wird ein Dezimalwert zwischen -32768 und 32767</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>Projektwert nicht aktualisiert. Ungültiger Eintrag: %1.</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>Der Netzwerkkoppler hat keine Ausgangsbits. Ziel: %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>Verbindung fehlgeschlagen. Bitte prüfen Sie, ob IP-Adresse und Port stimmen</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>Ausgangsbits in das Gerät geschrieben. Ziel: %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>Analogausgänge in das Gerät geschrieben. Ziel: %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>Dieser Netzwerkkoppler hat keine Module. Ziel: %1</translation>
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
            <translation>"%1" ist ungültig (%2). Geben Sie vier durch Punkte getrennte Zahlen von 0 bis 255 ein.</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 kann nicht die IP-Adresse eines Kopplers sein: 0.0.0.0, 255.255.255.255 und Multicast-Adressen (224.0.0.0 bis 239.255.255.255) sind nicht zulässig.</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>Subnetzmaske</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 ist keine gültige Subnetzmaske: Ihre Einsen müssen von links lückenlos aufeinanderfolgen (zum Beispiel 255.255.255.0).</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>Gateway</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>k. A.</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Produktcode</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Firmware-Version</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Life-Guard-Zeit</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Modulbus bei Modulfehler weiterbetreiben</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Hostname</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Modus der Eingänge 10/11 von Klemme I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Modus der Eingänge 10/11 von Klemme II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Eingangsgröße</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Ausgangsgröße</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Filterzeit der Digitaleingänge</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Fehlerverhalten der Digitalausgänge</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Fehlerwert der Digitalausgänge</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Fehlerverhalten der Analogausgänge</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Fehlerwert der Analogausgänge</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Fehlercode</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Wandlungszeit</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Eingangsmodus</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Obergrenze des Eingangs-Skalierbereichs</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Untergrenze des Eingangs-Skalierbereichs</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Filterfenster des Eingangs (0 = aus)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Ausgangsmodus</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Obergrenze des Ausgangs-Skalierbereichs</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Untergrenze des Ausgangs-Skalierbereichs</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Aktualisierungszeit des Ausgangs (0 = aus)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Eingangsmaximalwert</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Eingangsminimalwert</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Sensortyp</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Kanalerkennung</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Temperaturoffset</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Quelle der Vergleichsstellenkompensation</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Kanalstatus</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Digitaleingang</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Impulseingangsart</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polarität der Digitaleingänge</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI-Funktion</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI 1: Funktion</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI 2: Funktion</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI 3: Funktion</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI 4: Funktion</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DI A: Funktion</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DI B: Funktion</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DI Z: Funktion</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DI-Filter</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1: Filter</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2: Filter</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3: Filter</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4: Filter</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A: Filter</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B: Filter</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z: Filter</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Digitalausgang</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO-Byte 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO-Statusbyte 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Impulsausgangsart</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polarität der Digitalausgänge</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO-Funktion</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO 1: Funktion</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO 2: Funktion</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO 3: Funktion</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO 4: Funktion</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DO A: Funktion</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DO B: Funktion</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO-Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B: Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM-Ausgangseinstellung</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM-Ausgang D0 Einstellung</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM-Ausgang D1/PB Einstellung</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Einstellung 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Einstellung 0: Bewegungszykluszeit</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Einstellung 0: Geschwindigkeitsoffset</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Spielkompensation (Impulse)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Zusätzlicher Positions-Modulobereich</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1. zusätzlicher Positions-Modulobereich</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2. zusätzlicher Positions-Modulobereich</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Zusätzlicher Referenzoffset</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1. zusätzlicher Referenzoffset</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2. zusätzlicher Referenzoffset</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Getriebe (elektronisch)</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Getriebe: Richtungsbegrenzung Master</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Getriebe: Richtungsbegrenzung Slave (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Getriebe: Größe des gleitenden Mittelwerts</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Getriebe: Schleppfehlerfenster</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Getriebe: Schleppfehler-Zeitüberschreitung</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Unterfehlercode</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Kurvenscheibe</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Kurvenscheibe: Master-Offset</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Kurvenscheibe: Slave-Offset</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Kurvenscheibe: Startmodus (Startrichtung Slave)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Kurvenscheibe: Einkuppelmodus (Master)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Kurvenscheibe: Einkuppelposition (Master)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Kurvenscheibe: Einkuppelrichtung (Master)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Einstellung der Bewegungsausgänge</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Bewegungsausgang-Einstellung 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Bewegungsausgang-Einstellung 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Bewegungsausgang-Einstellung 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Freigabebyte 0 der Erfassungskanäle</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Statusbyte 0 der Erfassung</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Erfassungseinstellung</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Erfassungseinstellung Kanal 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Erfassungseinstellung Kanal 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Erfassungseinstellung Kanal 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Erfassungseinstellung Kanal 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Erfassungseinstellung Kanal 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Erfassungseinstellung Kanal 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Erfassungswert</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Erfassungswert 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Erfassungswert 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Erfassungswert 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Erfassungswert 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Erfassungswert 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Erfassungswert 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Einstellung der Bewegungstrigger</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Bewegungstrigger-Einstellung 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Bewegungstrigger-Einstellung 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Bewegungstrigger-Einstellung 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Bewegungstrigger-Einstellung 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Verhalten bei Verbindungsabbruch</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Fehlercode</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Steuerwort</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Statuswort</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Fehlerreaktion</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Betriebsart</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Anzeige der Betriebsart</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Positionssollwert</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Interner Positionsistwert</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Positionsistwert</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Geschwindigkeitssollwert</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Geschwindigkeitsistwert</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Zielposition</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Positionsbereichsgrenze</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Untere Positionsbereichsgrenze</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Obere Positionsbereichsgrenze</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Referenzoffset</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Software-Endlagen</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Untere Software-Endlage</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Obere Software-Endlage</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Maximale Profilgeschwindigkeit</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Maximale Motordrehzahl</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Profilgeschwindigkeit</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Profilbeschleunigung</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Profilverzögerung</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Schnellhalt-Verzögerung</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Geberauflösung</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Geberinkremente</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Motorumdrehungen</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Übersetzungsverhältnis</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Umdrehungen der Motorwelle</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Vorschubkonstante</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Vorschub</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Wellenumdrehungen</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Referenzfahrtmethode</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Referenzfahrtgeschwindigkeiten</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Referenzfahrtgeschwindigkeit bei Schaltersuche</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Referenzfahrtgeschwindigkeit bei Nullpunktsuche</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Referenzfahrtbeschleunigung</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Profilruck 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Maximale Beschleunigung</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Maximale Verzögerung</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Zusätzlicher Positionsistwert</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1. zusätzlicher Positionsistwert</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2. zusätzlicher Positionsistwert</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Zusätzliche Geberauflösung: Inkremente</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1. zusätzliche Geberauflösung – Geberinkremente</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2. zusätzliche Geberauflösung – Geberinkremente</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Zusätzliches Übersetzungsverhältnis: Motorwelle</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1. zusätzliches Übersetzungsverhältnis – Umdrehungen der Motorwelle</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2. zusätzliches Übersetzungsverhältnis – Umdrehungen der Motorwelle</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Zusätzliche Vorschubkonstante: Vorschub</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1. zusätzliche Vorschubkonstante – Vorschub</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2. zusätzliche Vorschubkonstante – Vorschub</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Zusätzliche Geberauflösung: Motorumdrehungen</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1. zusätzliche Geberauflösung – Motorumdrehungen</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2. zusätzliche Geberauflösung – Motorumdrehungen</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Zusätzliches Übersetzungsverhältnis: Antriebswelle</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1. zusätzliches Übersetzungsverhältnis – Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2. zusätzliches Übersetzungsverhältnis – Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Zusätzliche Vorschubkonstante: Antriebswelle</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1. zusätzliche Vorschubkonstante – Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2. zusätzliche Vorschubkonstante – Umdrehungen der Antriebswelle</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Interner Positionssollwert</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Digitaleingänge</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Zielgeschwindigkeit</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Zähler 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Zähler 0: Wert</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Zähler 0: berechneter Wert</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Zähler 0: Steuerbit</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Zähler 0: Anfangswert</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Zähler 0: Modus</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Zähler 0: Berechnungsmodus</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Zähler 0: Abtastzeit</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Zähler 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Zähler 1: Wert</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Zähler 1: berechneter Wert</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Zähler 1: Steuerbit</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Zähler 1: Anfangswert</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Zähler 1: Modus</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Zähler 1: Berechnungsmodus</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Zähler 1: Abtastzeit</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Zähler 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Zähler 2: Wert</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Zähler 2: berechneter Wert</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Zähler 2: Steuerbit</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Zähler 2: Anfangswert</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Zähler 2: Modus</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Zähler 2: Berechnungsmodus</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Zähler 2: Abtastzeit</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Zähler 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Zähler 3: Wert</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Zähler 3: berechneter Wert</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Zähler 3: Steuerbit</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Zähler 3: Anfangswert</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Zähler 3: Modus</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Zähler 3: Berechnungsmodus</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Zähler 3: Abtastzeit</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Modulmodus</translation>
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
            <translation>0,5 ms (schnelle Wandlung, nur ein Kanal)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Deaktiviert</translation>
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
            <translation>Aus</translation>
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
            <translation>Benutzerdefiniert</translation>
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
            <translation>Eingebauter Temperatursensor</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>Temperatur von Kanal 0</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>Temperatur von Kanal 1</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>Temperatur von Kanal 2</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>Temperatur von Kanal 3</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>Standardeingang</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>Einfacher Zähler 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>Bidirektionaler Zähler 0: A/B-Quadratur 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>Bidirektionaler Zähler 0: A/B-Quadratur 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>Bidirektionaler Zähler 0: A/B-Quadratur 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>Bidirektionaler Zähler 0: Auf/Ab</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>Bidirektionaler Zähler 0: Impuls/Richtung</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>Bidirektionaler Zähler 1: Start/Stopp und Rücksetzen</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>Einfacher Zähler 2/3 mit Start/Stopp</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>Einfacher Zähler 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>Bidirektionaler Zähler 1: A/B-Quadratur 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>Bidirektionaler Zähler 1: A/B-Quadratur 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>Bidirektionaler Zähler 1: A/B-Quadratur 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>Bidirektionaler Zähler 1: Auf/Ab</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>Bidirektionaler Zähler 1: Impuls/Richtung</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>Bidirektionaler Zähler 0: Start/Stopp und Rücksetzen</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>Einfacher Zähler 0/1 mit Start/Stopp</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Modulkonfiguration geändert</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Kommunikationsfehler am Modulbus</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Mehr als 16 Module</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Überlast der Modulversorgung</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Life-Guard-Zeitüberschreitung</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Unbekanntes Modul erkannt</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Modulparameterfehler</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Fehler der integrierten E/A</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Watchdog-Reset aufgetreten</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Interner Speicherfehler</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Feldbusverbindung unterbrochen</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Reserviert</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Kanal 0: Eingang über Messbereich</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Kanal 1: Eingang über Messbereich</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Kanal 2: Eingang über Messbereich</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Kanal 3: Eingang über Messbereich</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Kanal 0: Eingang unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Kanal 1: Eingang unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Kanal 2: Eingang unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Kanal 3: Eingang unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Kanal 0: Drahtbruch</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Kanal 1: Drahtbruch</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Kanal 2: Drahtbruch</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Kanal 3: Drahtbruch</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Ausfall der externen 24-V-Versorgung</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Fehler in der Parametereinstellung</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Hardwarefehler</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Interner Kommunikationsfehler des Moduls</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Kanal 0: über Messbereich</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Kanal 1: über Messbereich</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Kanal 2: über Messbereich</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Kanal 3: über Messbereich</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Kanal 0: unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Kanal 1: unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Kanal 2: unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Kanal 3: unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Kanal 0: Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Kanal 1: Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Kanal 2: Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Kanal 3: Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Fehler der Vergleichsstellenkompensation</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Fehler in der Zuordnungstabelle</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Bereichsüberschreitung</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Bereichsunterschreitung</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Deaktiviert</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>Einstellungen des Hochgeschwindigkeitsausgangs</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>Betriebszustand</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>Initialisierungsmodus</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>Vorbetriebsmodus</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>Betriebsmodus</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>LED-Einstellung</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1 zeigt Eingang 0/Eingang 1</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1 zeigt HSO1/HSO2</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>Aktueller Modus:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>Spule ein/aus</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>PWM-Ausgang</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Bewegung</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>Ein Hochgeschwindigkeitsausgang läuft noch. Schließen und weiterlaufen lassen?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>in Zeile %1</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>Dateiende</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>XML-Fehler in Zeile %1, Spalte %2: %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>%1 erwartet, aber %2 gefunden %3.</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>&lt;%1&gt; in Zeile %2 darf keine Elemente enthalten, gefunden: %3 %4.</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>Die Bewegungsgruppe "%1" in Zeile %2 umfasst %3 Bytes; eine Bewegungsgruppe umfasst höchstens %4 Bytes.</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>Das Bewegungsobjekt "%1" in Zeile %2 ist %3 Bytes lang; ein Bewegungsobjekt umfasst höchstens %4 Bytes.</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>ein Vorgabewert eines Mitglieds</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1: DefaultValue %2 von &lt;Ref&gt; "%3" in Zeile %4.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>&lt;Ref&gt; "%1" in Zeile %2 ist %3 Wörter lang; ein Registerblock umfasst höchstens %4 Wörter.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>&lt;Ref&gt; "%1" in Zeile %2 verschachtelt Gruppen tiefer als %3 Ebenen.</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1: Number "%2" des Befehls "%3" %4.</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>Element hat ein falsches Attribut</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 muss ID als erstes Attribut haben.</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>Die Datei %1 fehlt.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Modbus-Adressinformationen</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>Funktionscode Lesen</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>Funktionscode Schreiben</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>Adresse ab 0 (hexadezimal)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>Adresse ab 0 (dezimal)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>Adresse ab 1 (hexadezimal)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>Adresse ab 1 (dezimal)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>Bitversatz</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>Der Wert ist keine gültige Dezimalzahl oder liegt außerhalb von %1~%2</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>Die Länge muss kleiner als %1 sein</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>Der Text darf nicht leer sein.</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>Der Wert muss hexadezimal sein.</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>Der Wert muss eine Gleitkommazahl sein.</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>Kanalauswahl</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alle auswählen</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Auswahl aufheben</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Version des Modbus-TCP-Slaves:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Kanal</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Initialisierung</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>In CodeSys sind höchstens 20 Initialisierungen je Modbus-Slave möglich.</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>Speicherort der PLCOpenXML-Datei wählen</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>PLCOpenXML-Datei (*.xml);; Alle Dateien (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 überschreitet die Kanalgrenze; höchstens 127 Kanäle sind möglich</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 überschreitet die Grenze der Initialisierungen
 In CodeSys sind höchstens 20 Initialisierungen je Modbus-Slave möglich.</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>Die Datei wurde exportiert</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Die Datei konnte nicht geschrieben werden</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Es wurden keine Dateien exportiert!</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>Der Modulkatalog '%1' kann nicht gelesen werden; es sind keine Modulmodelle verfügbar.</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>Art %1 ist keine Modulart (0 bis 4); die Zeile wird übersprungen.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>Produktcode '%1' ist keine Zahl; die Zeile wird übersprungen.</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>Die Höchstzahl von 16 Modulen ist überschritten.</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>Die maximale Versorgungsleistung von 10 W ist überschritten, aktueller Verbrauch %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>MAC-Adresse:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP-Adresse:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>Subnetzmaske:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>IP-Adresse ändern</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>Verbindung fehlgeschlagen. Keine Verbindung zum Ziel möglich: %1 IP: %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>Die IP-Änderung wirkt nur in diesem Projekt.</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>IP-Adresse ändern (offline)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP auf %1, Subnetzmaske auf %2, Gateway auf %3 geändert. Ziel: %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP lokal auf %1 geändert (nur im Projekt). Ziel: %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Die neuen IP-Einstellungen konnten nicht gesendet werden: Kein Netzwerkadapter konnte sie senden. Ziel: %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>Vorgang fehlgeschlagen. Das Kopplerprofil hat keinen Parameter '%1'.</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>Vorgang fehlgeschlagen. %1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>Projektwert nicht aktualisiert. Grund: %1. Ziel: %2, %3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>Warnung: Der gültige Wert liegt zwischen %1 und %2. Ziel: %3, %4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>Verbindung zum Netzwerkkoppler fehlgeschlagen. Bitte prüfen Sie, ob die IP-Adresse stimmt. Ziel: %1.</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>Vorgang fehlgeschlagen. Die aktuelle Firmware-Version dieses Kopplers ist '%1'. Bitte aktualisieren Sie die Firmware des Kopplers auf eine Version ab '1.0.1.0', damit Analog- und Temperaturmodule unterstützt werden.</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>Verbindung fehlgeschlagen. Bitte prüfen Sie, ob IP-Adresse und Port stimmen.</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>Unbekannte Module erkannt. Bitte laden Sie eine neuere Version von %1 herunter.</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>Die Moduleinstellung unterscheidet sich zwischen online und offline. Ziel: %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>Offline- und Online-Konfiguration unterscheiden sich. Bitte beheben Sie die Abweichungen im folgenden Dialog.</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>Vorgang fehlgeschlagen. Das Kopplerprofil enthält keinen Parameter '%1'. Ziel: %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>Temperatur</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>Analogwert</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>Temperatur-/Analogwert-Diagramm</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>IP-Adresse im Gerät ändern</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>Subnetzmaske:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Übernehmen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>Sonderbefehle</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>Möchten Sie den Befehl "%1" senden?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>Der Befehl "%1" konnte nicht gesendet werden. Ziel: %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>Der Befehl "%1" wurde gesendet. Ziel: %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>Die Überwachung konnte nicht gestartet werden. %1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>Möchten Sie die Überwachung beenden?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>Mindestens zwei Netzwerkkoppler haben dieselbe IP-Adresse. Ziel: %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>Die Online-Einstellung weicht von der Projekteinstellung ab. Ziel: %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>Verbindung fehlgeschlagen. Ziel: %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>Die Überwachung wurde gestartet.</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>Die Überwachung wurde beendet.</translation>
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
            <translation>E/A / Module</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Kanalname</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Online-Wert</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>Projektwert</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>Adresszuordnung</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>Steckplatz / Modell</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>Kanal-Nr.</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>Eingangswort (3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>Eingangsbit (1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>Ausgangswort (4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>Ausgangsbit (0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Modbus-Zuordnung</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>Leistungsaufnahme</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>Gesamtverbrauch (5 V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>Gesamtverbrauch (24 V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Ansicht</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Online</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Extras</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>Sprache ändern</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Symbolleiste</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>Projektfenster</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>Protokollmeldungen</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Meldung</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>Tags exportieren</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>PLCopenXML exportieren</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>EtherNet/IP-EDS exportieren</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>Netzwerkkoppler</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>Modul</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>IP ändern (offline)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>Automatische Suche</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>Mit Offline-Projekt vergleichen</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>In Gerät laden</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>Alle in Gerät laden</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Aus Gerät laden</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>Alle aus Gerät laden</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>Sonderbefehle</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>IP ändern</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>Benutzerdefinierte Temperaturtabelle</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>Überwachung starten</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>Einmal überwachen</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>Überwachung beenden</translation>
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
            <translation>Über Ondrix...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>Einstellung der schnellen Ausgänge</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Chinesisch (vereinfacht)</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>Chinesisch (traditionell)</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italienisch</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japanisch</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Koreanisch</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polnisch</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russisch</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Türkisch</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>Parameter in Gerät geladen. Ziel: %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>Laden der Parameter in das Gerät fehlgeschlagen. Ziel: %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>Parameter in Gerät geladen. Ziel: %1 und seine Module</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>Laden der Parameter in das Gerät fehlgeschlagen. Ziel: %1 und alle seine Module</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>Ausgangsbits/-werte</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>Lesen aus dem Gerät (%1) abgeschlossen. Ziel: %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>Lesen aus dem Gerät (%1) fehlgeschlagen. Ziel: %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>Parameter aus dem Gerät gelesen. Ziel: %1 und seine Module</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>Lesen der Parameter aus dem Gerät fehlgeschlagen. Ziel: %1 und seine Module</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>Ausgangsbits</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>Überwachung (%1) abgeschlossen. Ziel: %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>Überwachung (%1) fehlgeschlagen. Ziel: %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>Ordner für den Tag-Export auswählen</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>Ziel: %1 meldet einen Fehler. Fehlercode: %2. Fehlermeldung: %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>Das Projekt wurde geändert. Möchten Sie es speichern?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>Ein neues leeres Projekt wurde angelegt.</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>Zu öffnendes Ondrix-Projekt von Tavrel auswählen</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Ondrix-Projekt (*.ondp);; Alle Dateien (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>Projekt geöffnet. Pfad: %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>Öffnen des Projekts fehlgeschlagen. Pfad: %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>Eine mit der neueren Version %1 erstellte Projektdatei kann nicht geöffnet werden. Aktuelle Version: %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>Speicherort der Projektdatei wählen</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Ondrix-Projekt (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>Speichern des Projekts fehlgeschlagen. Pfad: %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>Projekt gespeichert. Pfad: %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>Netzwerkkoppler hinzugefügt. Ziel: %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>Das Modul "%1" konnte nicht hinzugefügt werden. %2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>Möchten Sie %1 wirklich löschen?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>Element gelöscht. Ziel: %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Neuer Name:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>Der Name darf nicht leer sein.</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Kesto.xml konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 wurde gestartet. Produktversion: %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Protokoll leeren</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>Möchten Sie das Protokoll wirklich löschen?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>Die Übersetzungsdatei '%1' kann nicht geladen werden.</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>Anwendung beenden?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Modulkonfiguration geändert</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Kommunikationsfehler am Modulbus</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Mehr als 16 Module</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Überlast der Modulversorgung</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Life-Guard-Zeitüberschreitung</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Unbekanntes Modul erkannt</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Modulparameterfehler</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Fehler der integrierten E/A</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Watchdog-Reset aufgetreten</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Interner Speicherfehler</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Feldbusverbindung unterbrochen</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Reserviert</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Kanal 0: Eingang über Messbereich</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Kanal 1: Eingang über Messbereich</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Kanal 2: Eingang über Messbereich</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Kanal 3: Eingang über Messbereich</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Kanal 0: Eingang unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Kanal 1: Eingang unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Kanal 2: Eingang unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Kanal 3: Eingang unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Kanal 0: Drahtbruch</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Kanal 1: Drahtbruch</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Kanal 2: Drahtbruch</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Kanal 3: Drahtbruch</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Ausfall der externen 24-V-Versorgung</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Fehler in der Parametereinstellung</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Hardwarefehler</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Interner Kommunikationsfehler des Moduls</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Kanal 0: über Messbereich</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Kanal 1: über Messbereich</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Kanal 2: über Messbereich</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Kanal 3: über Messbereich</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Kanal 0: unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Kanal 1: unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Kanal 2: unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Kanal 3: unter Messbereich</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Kanal 0: Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Kanal 1: Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Kanal 2: Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Kanal 3: Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Fehler der Vergleichsstellenkompensation</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Fehler in der Zuordnungstabelle</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Bereichsüberschreitung</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Bereichsunterschreitung</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Sensorunterbrechung</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Deaktiviert</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>Temperaturtabelle</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>Modus:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>Temperaturwert</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>Analogwert</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>Vorlage exportieren</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>Vordefinierte Temperaturtabelle laden</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Laden</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; Analogmodul</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>Modul-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;Modul</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>Die Gleitkommazahl %1 konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>Aus dem Modul gelesen, aber keine Zuordnungstabelle gefunden.</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>Bitte gehen Sie wie folgt vor:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. Drücken Sie </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation>, um die Vorlagendatei (pt100) zu erhalten</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. Bearbeiten Sie die Vorlagendatei</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. Drücken Sie </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation>, um die bearbeitete CSV-Datei zu importieren</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. Drücken Sie </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation>, um die Tabelle in das Modul zu laden</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>Die Temperatur-Zuordnungstabelle wurde aus dem Modul gelesen.</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>Keine Temperatur-Zuordnungstabelle zum Laden in das Modul. Bitte importieren oder laden Sie zuerst eine Tabelle.</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>Die Temperatur-Zuordnungstabelle hat %1 Punkte, mehr als ein Modul aufnehmen kann (%2).</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>Die Temperatur-Zuordnungstabelle wurde in das Modul geladen.</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>Zu öffnende Analog-/Temperatur-Zuordnungsdatei wählen</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>Temperatur-Zuordnungstabelle importiert. Dateipfad: %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>Die Datei konnte nicht importiert werden. %1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>Tabelle '%1' geladen.</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>Die Datei konnte nicht geladen werden. %1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>Zu speichernde Analog-/Temperatur-Zuordnungsdatei wählen</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>Temperatur-Zuordnungstabelle exportiert. Dateipfad: %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>Vorlage der Temperatur-Zuordnungstabelle exportiert. Dateipfad: %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>Die Vorlagendatei konnte nicht kopiert werden. Dateipfad: %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>Unbekannter Modus = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>Fehler in Zeile %1. Jede Zeile muss zwei Gleitkommazahlen enthalten.</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>Kein Modus in der CSV-Datei gefunden</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>Ungültiger Wert %1. Analogwerte müssen zwischen %2 und %3 liegen</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>Ungültige Werte %1 und %2. Temperaturwerte müssen aufsteigend sein</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>Ungültige Werte %1 und %2. Analogwerte dürfen nicht gleich sein</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>Ungültige Werte %1 und %2. Analogwerte müssen durchgehend auf- oder absteigend sein</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>Kommagetrennte Werte (*.csv);; Alle Dateien (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>%1 Felder statt der benötigten %2; die Zeile wird übersprungen.</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1, Zeile %2: %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>ungültiger Wert</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>Der Name enthält ein Zeichen, das eine Projektdatei nicht speichern kann (ein Steuerzeichen). Bitte entfernen Sie es.</translation>
        </message>
    </context>
</TS>
