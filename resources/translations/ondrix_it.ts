<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>Informazioni su Ondrix</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Strumento di engineering per I/O remoti Kesto</translation>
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
            <translation> versione </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>Licenze di terze parti...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>Aggiungi modulo</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Titolo:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modello</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Inserire un titolo.</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>Aggiungi accoppiatore di rete</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Titolo:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>Indirizzo IP:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>Modulo integrato</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>Dimensione ingressi</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> Dimensione uscite</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>Inserire un indirizzo IP valido.</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>L'impostazione di comunicazione dell'accoppiatore di rete esiste già.</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Inserire un titolo.</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>Selezionare un modello di accoppiatore di rete.</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>Scansione automatica</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Indirizzo IP</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>Indirizzo MAC</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Subnet mask</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>Sovrascrivi il progetto</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>Aggiungi al progetto</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>Scansiona</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>Fai lampeggiare il LED</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleziona tutto</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Deseleziona tutto</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>Scansione automatica in corso...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Interrompi</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>Scansione automatica non riuscita: nessuna scheda di rete ha potuto inviare la ricerca.</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>Scansione completata.</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>La scansione automatica è stata completata correttamente.</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>Nessun dispositivo trovato.</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>modifica</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Impossibile inviare le nuove impostazioni IP: nessuna scheda di rete ha potuto inviarle. Destinazione: %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>Modifica dei dati IP completata.</translation>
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
            <translation>%1: %2 è fuori intervallo; viene usato %3.</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>Numero di ingressi</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>Numero di uscite</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>Il numero di uscite %1 supera quello di un modulo %2; viene usato %3.</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>Il parametro '%1' non ha un valore di progetto e non viene scaricato. Destinazione: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>Il parametro '%1' non ha un metodo di accesso e non viene scaricato. Destinazione: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>Il parametro '%1' supera le 64 parole e non viene scaricato. Destinazione: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>Il parametro '%1' non ha un metodo di accesso e non viene caricato. Destinazione: %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Codice prodotto</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Versione firmware</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Tempo di life guard</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Mantieni attivo il bus dei moduli in caso di errore di modulo</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Nome host</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Modalità ingressi 10/11 del terminale I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Modalità ingressi 10/11 del terminale II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Dimensione ingressi</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Dimensione uscite</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Tempo di filtro ingressi digitali</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Modalità di errore uscite digitali</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Valore di errore uscite digitali</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Modalità di errore uscite analogiche</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Valore di errore uscite analogiche</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Codice di errore</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Tempo di conversione</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Modalità di ingresso</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Limite superiore del campo di scala in ingresso</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Limite inferiore del campo di scala in ingresso</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Dimensione della finestra del filtro d'ingresso (0 = disattivato)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Modalità di uscita</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Limite superiore del campo di scala in uscita</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Limite inferiore del campo di scala in uscita</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Tempo di aggiornamento dell'uscita (0 = disattivato)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Valore massimo di ingresso</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Valore minimo di ingresso</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Tipo di sensore</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Rilevamento canale</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Offset di temperatura</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Sorgente di compensazione del giunto freddo</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Stato del canale</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Ingresso digitale</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Metodo di ingresso impulsi</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polarità ingressi digitali</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Funzione DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Funzione DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Funzione DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Funzione DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Funzione DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Funzione DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Funzione DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Funzione DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Filtro DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Filtro DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Filtro DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Filtro DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Filtro DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Filtro DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Filtro DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Filtro DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Uscita digitale</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Byte DO 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Byte di stato DO 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Metodo di uscita impulsi</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polarità uscite digitali</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Funzione DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Funzione DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Funzione DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Funzione DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Funzione DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Funzione DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Funzione DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Opzione DO alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Opzione DO 1 alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Opzione DO 2 alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Opzione DO 3 alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Opzione DO 4 alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Opzione DO A alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Opzione DO B alla perdita di connessione</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Impostazione uscita PWM</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Impostazione uscita PWM D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Impostazione uscita PWM D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Impostazione 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Impostazione 0: tempo di ciclo del movimento</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Impostazione 0: offset di velocità</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Compensazione del gioco (impulsi)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Campo modulo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1° campo modulo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2° campo modulo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Offset di origine aggiuntivo</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1° offset di origine aggiuntivo</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2° offset di origine aggiuntivo</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Riduttore elettronico</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Riduttore: limite di direzione master</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Riduttore: limite di direzione slave (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Riduttore: dimensione della media mobile</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Riduttore: finestra errore di inseguimento</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Riduttore: timeout errore di inseguimento</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Sottocodice di errore</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Camma elettronica</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Camma: offset master</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Camma: offset slave</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Camma: modalità di avvio (direzione di avvio slave)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Camma: modalità di aggancio (master)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Camma: posizione di aggancio (master)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Camma: direzione di aggancio (master)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Impostazione uscite di movimento</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Impostazione uscita di movimento 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Impostazione uscita di movimento 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Impostazione uscita di movimento 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Byte 0 di abilitazione canali di cattura</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Byte 0 di stato cattura</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Impostazione cattura</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Impostazione cattura, canale 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Impostazione cattura, canale 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Impostazione cattura, canale 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Impostazione cattura, canale 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Impostazione cattura, canale 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Impostazione cattura, canale 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Valore di cattura</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Valore di cattura 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Valore di cattura 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Valore di cattura 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Valore di cattura 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Valore di cattura 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Valore di cattura 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Impostazione trigger di movimento</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Impostazione trigger di movimento 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Impostazione trigger di movimento 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Impostazione trigger di movimento 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Impostazione trigger di movimento 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Codice opzione alla perdita di connessione</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Codice di errore</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Parola di controllo</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Parola di stato</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Codice opzione reazione al guasto</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Modo operativo</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Visualizzazione modo operativo</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Valore di posizione richiesto</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Valore interno effettivo di posizione</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Valore effettivo di posizione</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Valore di velocità richiesto</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Valore effettivo di velocità</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Posizione di destinazione</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Limite del campo di posizione</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Limite minimo del campo di posizione</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Limite massimo del campo di posizione</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Offset di origine</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Limite di posizione software</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Limite minimo di posizione</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Limite massimo di posizione</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Velocità massima di profilo</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Velocità massima del motore</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Velocità di profilo</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Accelerazione di profilo</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Decelerazione di profilo</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Decelerazione di arresto rapido</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Risoluzione dell'encoder di posizione</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Incrementi dell'encoder</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Giri del motore</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Rapporto di trasmissione</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Giri dell'albero motore</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Costante di avanzamento</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Avanzamento</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Giri dell'albero</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Metodo di ricerca dell'origine</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Velocità di ricerca dell'origine</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Velocità durante la ricerca del finecorsa</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Velocità durante la ricerca dello zero</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Accelerazione di ricerca dell'origine</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Jerk di profilo 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Accelerazione massima</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Decelerazione massima</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Valore effettivo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1° valore effettivo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2° valore effettivo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Risoluzione encoder aggiuntivo: incrementi</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1ª risoluzione encoder aggiuntivo: incrementi</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2ª risoluzione encoder aggiuntivo: incrementi</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Rapporto di trasmissione aggiuntivo: albero motore</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1° rapporto di trasmissione aggiuntivo: giri dell'albero motore</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2° rapporto di trasmissione aggiuntivo: giri dell'albero motore</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Costante di avanzamento aggiuntiva: avanzamento</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1ª costante di avanzamento aggiuntiva: avanzamento</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2ª costante di avanzamento aggiuntiva: avanzamento</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Risoluzione encoder aggiuntivo: giri</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1ª risoluzione encoder aggiuntivo: giri del motore</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2ª risoluzione encoder aggiuntivo: giri del motore</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Rapporto di trasmissione aggiuntivo: albero di trasmissione</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1° rapporto di trasmissione aggiuntivo: giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2° rapporto di trasmissione aggiuntivo: giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Costante di avanzamento aggiuntiva: albero di trasmissione</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1ª costante di avanzamento aggiuntiva: giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2ª costante di avanzamento aggiuntiva: giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Valore interno di posizione richiesto</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Ingressi digitali</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Velocità di destinazione</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Contatore 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Contatore 0: valore</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Contatore 0: valore calcolato</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Contatore 0: bit di controllo</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Contatore 0: valore iniziale</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Contatore 0: modalità</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Contatore 0: modalità di calcolo</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Contatore 0: tempo di campionamento</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Contatore 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Contatore 1: valore</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Contatore 1: valore calcolato</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Contatore 1: bit di controllo</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Contatore 1: valore iniziale</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Contatore 1: modalità</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Contatore 1: modalità di calcolo</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Contatore 1: tempo di campionamento</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Contatore 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Contatore 2: valore</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Contatore 2: valore calcolato</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Contatore 2: bit di controllo</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Contatore 2: valore iniziale</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Contatore 2: modalità</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Contatore 2: modalità di calcolo</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Contatore 2: tempo di campionamento</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Contatore 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Contatore 3: valore</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Contatore 3: valore calcolato</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Contatore 3: bit di controllo</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Contatore 3: valore iniziale</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Contatore 3: modalità</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Contatore 3: modalità di calcolo</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Contatore 3: tempo di campionamento</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Modalità del modulo</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>Confronta con offline</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Elemento</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>Valore offline</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Valore online</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>Avvia confronto</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1: non presente offline</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1: non presente online</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>Connessione non riuscita. Impossibile connettersi alla destinazione: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>Confronto completato. La configurazione è uguale. Destinazione: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>Confronto completato. La configurazione è diversa. Destinazione: %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>Impossibile leggere il catalogo degli accoppiatori '%1'; nessun modello di accoppiatore disponibile.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>il codice prodotto '%1' non è un numero; la riga viene saltata.</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>il catalogo dei moduli non contiene il terminale I/O integrato (codice prodotto 0xFFFF); vengono usati moduli segnaposto.</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>Esporta tag</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>Modalità contatore PU</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>Estensione della dimensione dell'assembly EIP</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>Il file '%1' esiste già. Sostituirlo?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>Impossibile scrivere il file '%1' nella cartella '%2'</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Nessun file è stato esportato.</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>Esportati correttamente %1 file '%2' nella cartella '%3'</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>Rev. min.:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2): è offline; il dispositivo deve essere abilitato tramite comandi speciali.</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2): l'estensione della dimensione dell'assembly EIP è già abilitata.</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Abilitare l'estensione della dimensione dell'assembly EIP per il Kesto.</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Impossibile abilitare l'estensione della dimensione dell'assembly EIP. Destinazione: %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>Disabilitare l'estensione della dimensione dell'assembly EIP?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Impossibile disabilitare l'estensione della dimensione dell'assembly EIP. Destinazione: %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>Bobina on/off</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>Slot 1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>ACCESO</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>SPENTO</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>Slot 2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>Ricerca dello zero</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Esegui</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>Lato positivo</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>Lato negativo</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Stato:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Velocità attuale:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>Avanzamento:</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>Direzione:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Velocità:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>Accelerazione:</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>Decelerazione:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arresta</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "La ricerca dello zero termina sul lato negativo del sensore di zero."
26: "La ricerca dello zero termina sul lato positivo del sensore di zero."</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>Marcia a impulsi</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Avvia</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Avanti</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>Stato marcia a impulsi:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Velocità attuale:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Velocità:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>Accelerazione/decelerazione:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arresta</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>Posizionamento</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Avvia</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Stato:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>Risposta al comando:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>Stato del controllo di posizione:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>Numero di impulsi:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Velocità attuale:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>Quantità di impulsi:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>Velocità:</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>Accelerazione:</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>Decelerazione:</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Avanti</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Raccordo</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arresta</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>Movimento</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Modalità di uscita</translation>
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
            <translation>Modalità di movimento</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>Marcia a impulsi</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posizionamento</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Ricerca dello zero</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>Velocità di avvio:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>Punto di ingresso ad alta velocità come funzione di movimento</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>Slot 1 come funzione di movimento</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>Slot 2 come funzione di movimento</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>Slot I, punto di ingresso 10 impostato come funzione di zero
Slot I, punto di ingresso 11 impostato come funzione di arresto di emergenza</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>Slot II, punto di ingresso 10 impostato come funzione di finecorsa sinistro
Slot II, punto di ingresso 11 impostato come funzione di finecorsa destro</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>Uscita PWM</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>Base tempi PWM:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>PWM slot 1</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Avvia</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arresta</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>Stato:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>Periodo:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>Larghezza:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>Numero di impulsi:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>PWM slot 2</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Riprendi</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>Aggiornamento del valore del progetto non riuscito. Elemento non valido: %1. Deve essere in formato esadecimale e di lunghezza %2</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>Aggiornamento del valore del progetto non riuscito. Elemento non valido: %1. Deve essere in formato decimale e compreso tra -32768~32767</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>Aggiornamento del valore del progetto non riuscito. Elemento non valido: %1.</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>L'accoppiatore di rete non ha bit di uscita. Destinazione: %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>Connessione non riuscita. Verificare che indirizzo IP e porta siano corretti</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>Scrittura dei bit di uscita completata. Destinazione: %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>Scrittura delle uscite analogiche completata. Destinazione: %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>Questo accoppiatore di rete non ha moduli. Destinazione: %1</translation>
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
            <translation>"%1" non è valido (%2). Inserire quattro numeri da 0 a 255 separati da punti.</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>indirizzo IP</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 non può essere l'indirizzo IP di un accoppiatore: 0.0.0.0, 255.255.255.255 e gli indirizzi multicast (da 224.0.0.0 a 239.255.255.255) non sono consentiti.</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>subnet mask</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 non è una subnet mask valida: i bit a uno devono essere contigui da sinistra (ad esempio 255.255.255.0).</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>gateway</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>N/D</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Codice prodotto</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Versione firmware</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Tempo di life guard</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Mantieni attivo il bus dei moduli in caso di errore di modulo</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Nome host</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Modalità ingressi 10/11 del terminale I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Modalità ingressi 10/11 del terminale II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Dimensione ingressi</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Dimensione uscite</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Tempo di filtro ingressi digitali</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Modalità di errore uscite digitali</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Valore di errore uscite digitali</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Modalità di errore uscite analogiche</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Valore di errore uscite analogiche</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Codice di errore</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Tempo di conversione</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Modalità di ingresso</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Limite superiore del campo di scala in ingresso</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Limite inferiore del campo di scala in ingresso</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Dimensione della finestra del filtro d'ingresso (0 = disattivato)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Modalità di uscita</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Limite superiore del campo di scala in uscita</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Limite inferiore del campo di scala in uscita</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Tempo di aggiornamento dell'uscita (0 = disattivato)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Valore massimo di ingresso</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Valore minimo di ingresso</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Tipo di sensore</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Rilevamento canale</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Offset di temperatura</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Sorgente di compensazione del giunto freddo</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Stato del canale</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Ingresso digitale</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Metodo di ingresso impulsi</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polarità ingressi digitali</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Funzione DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Funzione DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Funzione DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Funzione DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Funzione DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Funzione DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Funzione DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Funzione DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Filtro DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Filtro DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Filtro DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Filtro DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Filtro DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Filtro DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Filtro DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Filtro DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Uscita digitale</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Byte DO 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Byte di stato DO 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Metodo di uscita impulsi</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polarità uscite digitali</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Funzione DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Funzione DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Funzione DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Funzione DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Funzione DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Funzione DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Funzione DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Opzione DO alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Opzione DO 1 alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Opzione DO 2 alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Opzione DO 3 alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Opzione DO 4 alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Opzione DO A alla perdita di connessione</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Opzione DO B alla perdita di connessione</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Impostazione uscita PWM</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Impostazione uscita PWM D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Impostazione uscita PWM D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Impostazione 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Impostazione 0: tempo di ciclo del movimento</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Impostazione 0: offset di velocità</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Compensazione del gioco (impulsi)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Campo modulo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1° campo modulo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2° campo modulo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Offset di origine aggiuntivo</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1° offset di origine aggiuntivo</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2° offset di origine aggiuntivo</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Riduttore elettronico</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Riduttore: limite di direzione master</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Riduttore: limite di direzione slave (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Riduttore: dimensione della media mobile</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Riduttore: finestra errore di inseguimento</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Riduttore: timeout errore di inseguimento</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Sottocodice di errore</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Camma elettronica</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Camma: offset master</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Camma: offset slave</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Camma: modalità di avvio (direzione di avvio slave)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Camma: modalità di aggancio (master)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Camma: posizione di aggancio (master)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Camma: direzione di aggancio (master)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Impostazione uscite di movimento</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Impostazione uscita di movimento 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Impostazione uscita di movimento 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Impostazione uscita di movimento 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Byte 0 di abilitazione canali di cattura</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Byte 0 di stato cattura</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Impostazione cattura</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Impostazione cattura, canale 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Impostazione cattura, canale 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Impostazione cattura, canale 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Impostazione cattura, canale 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Impostazione cattura, canale 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Impostazione cattura, canale 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Valore di cattura</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Valore di cattura 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Valore di cattura 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Valore di cattura 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Valore di cattura 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Valore di cattura 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Valore di cattura 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Impostazione trigger di movimento</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Impostazione trigger di movimento 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Impostazione trigger di movimento 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Impostazione trigger di movimento 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Impostazione trigger di movimento 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Codice opzione alla perdita di connessione</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Codice di errore</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Parola di controllo</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Parola di stato</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Codice opzione reazione al guasto</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Modo operativo</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Visualizzazione modo operativo</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Valore di posizione richiesto</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Valore interno effettivo di posizione</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Valore effettivo di posizione</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Valore di velocità richiesto</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Valore effettivo di velocità</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Posizione di destinazione</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Limite del campo di posizione</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Limite minimo del campo di posizione</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Limite massimo del campo di posizione</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Offset di origine</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Limite di posizione software</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Limite minimo di posizione</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Limite massimo di posizione</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Velocità massima di profilo</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Velocità massima del motore</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Velocità di profilo</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Accelerazione di profilo</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Decelerazione di profilo</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Decelerazione di arresto rapido</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Risoluzione dell'encoder di posizione</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Incrementi dell'encoder</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Giri del motore</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Rapporto di trasmissione</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Giri dell'albero motore</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Costante di avanzamento</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Avanzamento</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Giri dell'albero</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Metodo di ricerca dell'origine</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Velocità di ricerca dell'origine</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Velocità durante la ricerca del finecorsa</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Velocità durante la ricerca dello zero</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Accelerazione di ricerca dell'origine</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Jerk di profilo 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Accelerazione massima</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Decelerazione massima</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Valore effettivo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1° valore effettivo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2° valore effettivo di posizione aggiuntivo</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Risoluzione encoder aggiuntivo: incrementi</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1ª risoluzione encoder aggiuntivo: incrementi</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2ª risoluzione encoder aggiuntivo: incrementi</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Rapporto di trasmissione aggiuntivo: albero motore</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1° rapporto di trasmissione aggiuntivo: giri dell'albero motore</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2° rapporto di trasmissione aggiuntivo: giri dell'albero motore</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Costante di avanzamento aggiuntiva: avanzamento</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1ª costante di avanzamento aggiuntiva: avanzamento</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2ª costante di avanzamento aggiuntiva: avanzamento</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Risoluzione encoder aggiuntivo: giri</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1ª risoluzione encoder aggiuntivo: giri del motore</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2ª risoluzione encoder aggiuntivo: giri del motore</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Rapporto di trasmissione aggiuntivo: albero di trasmissione</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1° rapporto di trasmissione aggiuntivo: giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2° rapporto di trasmissione aggiuntivo: giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Costante di avanzamento aggiuntiva: albero di trasmissione</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1ª costante di avanzamento aggiuntiva: giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2ª costante di avanzamento aggiuntiva: giri dell'albero di trasmissione</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Valore interno di posizione richiesto</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Ingressi digitali</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Velocità di destinazione</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Contatore 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Contatore 0: valore</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Contatore 0: valore calcolato</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Contatore 0: bit di controllo</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Contatore 0: valore iniziale</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Contatore 0: modalità</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Contatore 0: modalità di calcolo</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Contatore 0: tempo di campionamento</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Contatore 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Contatore 1: valore</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Contatore 1: valore calcolato</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Contatore 1: bit di controllo</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Contatore 1: valore iniziale</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Contatore 1: modalità</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Contatore 1: modalità di calcolo</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Contatore 1: tempo di campionamento</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Contatore 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Contatore 2: valore</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Contatore 2: valore calcolato</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Contatore 2: bit di controllo</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Contatore 2: valore iniziale</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Contatore 2: modalità</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Contatore 2: modalità di calcolo</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Contatore 2: tempo di campionamento</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Contatore 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Contatore 3: valore</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Contatore 3: valore calcolato</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Contatore 3: bit di controllo</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Contatore 3: valore iniziale</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Contatore 3: modalità</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Contatore 3: modalità di calcolo</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Contatore 3: tempo di campionamento</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Modalità del modulo</translation>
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
            <translation>0,5 ms (conversione rapida, un solo canale)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Disattivato</translation>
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
            <translation>Spento</translation>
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
            <translation>Definito dall'utente</translation>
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
            <translation>Sensore di temperatura integrato</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>Temperatura del canale 0</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>Temperatura del canale 1</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>Temperatura del canale 2</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>Temperatura del canale 3</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>Ingresso generico</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>Contatore semplice 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>Contatore bidirezionale 0: quadratura A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>Contatore bidirezionale 0: quadratura A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>Contatore bidirezionale 0: quadratura A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>Contatore bidirezionale 0: avanti/indietro</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>Contatore bidirezionale 0: impulso/direzione</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>Contatore bidirezionale 1: marcia/arresto e reset</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>Contatore semplice 2/3 con marcia/arresto</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>Contatore semplice 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>Contatore bidirezionale 1: quadratura A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>Contatore bidirezionale 1: quadratura A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>Contatore bidirezionale 1: quadratura A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>Contatore bidirezionale 1: avanti/indietro</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>Contatore bidirezionale 1: impulso/direzione</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>Contatore bidirezionale 0: marcia/arresto e reset</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>Contatore semplice 0/1 con marcia/arresto</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Configurazione dei moduli modificata</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Errore di comunicazione del bus dei moduli</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Il numero di moduli supera 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Sovraccarico dell'alimentazione dei moduli</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Timeout del life guard</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Rilevato modulo sconosciuto</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Errore di parametro del modulo</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Errore degli I/O integrati</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Si è verificato un reset del watchdog</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Errore della memoria interna</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Connessione al bus di campo persa</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Riservato</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Canale 0: ingresso sopra il campo</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Canale 1: ingresso sopra il campo</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Canale 2: ingresso sopra il campo</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Canale 3: ingresso sopra il campo</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Canale 0: ingresso sotto il campo</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Canale 1: ingresso sotto il campo</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Canale 2: ingresso sotto il campo</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Canale 3: ingresso sotto il campo</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Canale 0: interruzione del cavo</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Canale 1: interruzione del cavo</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Canale 2: interruzione del cavo</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Canale 3: interruzione del cavo</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Guasto dell'alimentazione esterna a 24 V</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Errore di impostazione dei parametri</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Guasto hardware</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Errore di comunicazione interna del modulo</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Canale 0: sopra il campo</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Canale 1: sopra il campo</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Canale 2: sopra il campo</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Canale 3: sopra il campo</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Canale 0: sotto il campo</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Canale 1: sotto il campo</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Canale 2: sotto il campo</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Canale 3: sotto il campo</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Canale 0: sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Canale 1: sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Canale 2: sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Canale 3: sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Errore di compensazione del giunto freddo</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Errore della tabella di mappatura</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normale</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Fuori campo (sopra)</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Fuori campo (sotto)</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Disattivato</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>Impostazioni dell'uscita ad alta velocità</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>Stato operativo</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>Modalità di inizializzazione</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>Modalità pre-operativa</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>Modalità operativa</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>Impostazione LED</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1 per ingresso 0/ingresso 1</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1 per HSO1/HSO2</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>Modalità attuale:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>Bobina on/off</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>Uscita PWM</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Movimento</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>Un'uscita ad alta velocità è ancora in funzione. Chiudere e lasciarla in funzione?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>alla riga %1</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>la fine del file</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>Errore XML alla riga %1, colonna %2: %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>Previsto %1 ma trovato %2 %3.</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>&lt;%1&gt; alla riga %2 non deve contenere elementi; trovato %3 %4.</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>Il gruppo di movimento "%1" alla riga %2 contiene %3 byte; un gruppo di movimento contiene al massimo %4 byte.</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>L'oggetto di movimento "%1" alla riga %2 è lungo %3 byte; un oggetto di movimento contiene al massimo %4 byte.</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>un valore predefinito di un membro</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1: DefaultValue %2 di &lt;Ref&gt; "%3" alla riga %4.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>&lt;Ref&gt; "%1" alla riga %2 è lungo %3 parole; un blocco di registri contiene al massimo %4 parole.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>&lt;Ref&gt; "%1" alla riga %2 annida gruppi oltre %3 livelli.</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1: Number "%2" del comando "%3" %4.</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>il tag ha un attributo errato</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 deve avere ID come primo attributo.</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>Il file %1 è mancante.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>Impossibile leggere il file %1: %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Informazioni sugli indirizzi Modbus</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>Codice funzione di lettura</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>Codice funzione di scrittura</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>Indirizzo base 0 (esadecimale)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>Indirizzo base 0 (decimale)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>Indirizzo base 1 (esadecimale)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>Indirizzo base 1 (decimale)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>Offset di bit</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>Il valore non è in formato decimale valido o è fuori dall'intervallo %1~%2</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>La lunghezza deve essere inferiore a %1</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>Il testo non deve essere vuoto.</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>Il valore deve essere in formato esadecimale.</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>Il valore deve essere in formato a virgola mobile.</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>Selezione dei canali</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleziona tutto</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Deseleziona tutto</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Versione dello slave Modbus TCP:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Canale</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Inizializzazione</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>In CodeSys il numero massimo di inizializzazioni di uno slave Modbus è 20.</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>Scegliere dove salvare il file PLCOpenXML</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>File PLCOpenXML (*.xml);; Tutti i file (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 supera il limite di canali; il numero massimo di canali è 127</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 supera il limite di inizializzazioni
 In CodeSys il numero massimo di inizializzazioni di uno slave Modbus è 20.</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>File esportato</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Impossibile scrivere il file</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Nessun file è stato esportato.</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>Impossibile leggere il catalogo dei moduli '%1'; nessun modello di modulo disponibile.</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>il tipo %1 non è un tipo di modulo (da 0 a 4); la riga viene saltata.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>il codice prodotto '%1' non è un numero; la riga viene saltata.</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>Superato il numero massimo di 16 moduli.</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>Superata l'alimentazione massima di 10 W; consumo attuale %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>Indirizzo MAC:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>Indirizzo IP:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>Subnet mask:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>Cambia indirizzo IP</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>Connessione non riuscita. Impossibile connettersi alla destinazione: %1 IP: %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>La modifica dell'IP ha effetto solo su questo progetto.</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>Cambia indirizzo IP (offline)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP modificato in %1, subnet mask in %2, gateway in %3. Destinazione: %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP modificato in %1 localmente (solo progetto). Destinazione: %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Impossibile inviare le nuove impostazioni IP: nessuna scheda di rete ha potuto inviarle. Destinazione: %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>Operazione non riuscita. Il profilo dell'accoppiatore non contiene il parametro '%1'.</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>Operazione non riuscita. %1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>Aggiornamento del valore del progetto non riuscito. Motivo: %1. Destinazione: %2, %3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>Avviso: il valore valido deve essere compreso tra %1~%2. Destinazione: %3, %4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>Impossibile connettersi all'accoppiatore di rete. Verificare che l'indirizzo IP sia corretto. Destinazione: %1.</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>Operazione non riuscita. La versione firmware attuale di questo accoppiatore è '%1'. Aggiornare il firmware dell'accoppiatore a una versione successiva a '1.0.1.0' per supportare i moduli analogici e di temperatura.</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>Connessione non riuscita. Verificare che indirizzo IP e porta siano corretti.</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>Rilevati moduli non riconosciuti. Scaricare una versione più recente di %1.</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>L'impostazione dei moduli è diversa tra online e offline. Destinazione: %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>La configurazione offline e online è diversa. Correggere i problemi nella finestra successiva.</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>Operazione non riuscita. Il profilo dell'accoppiatore non contiene il parametro '%1'. Destinazione: %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>Temperatura</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>Valore analogico</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>Grafico temperatura/valore analogico</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>Cambia l'IP del dispositivo</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>Subnet mask:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Applica</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>Comandi speciali</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Invia</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>Inviare il comando "%1"?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>Impossibile inviare il comando "%1". Destinazione: %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>Comando "%1" inviato. Destinazione: %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>Impossibile avviare il monitoraggio. %1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>Arrestare il monitoraggio?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>Almeno due accoppiatori di rete hanno lo stesso IP. Destinazione: %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>L'impostazione online è diversa da quella del progetto. Destinazione: %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>Connessione non riuscita. Destinazione: %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>Monitoraggio avviato.</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>Monitoraggio arrestato.</translation>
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
            <translation>I/O / Moduli</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Nome del canale</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Valore online</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>Valore del progetto</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>Mappa degli indirizzi</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>N. slot / Modello</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>N. canale</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>Parola di ingresso (3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>Bit di ingresso (1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>Parola di uscita (4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>Bit di uscita (0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Parametri</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Mappatura Modbus</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>Informazioni sull'alimentazione</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>Consumo totale (5 V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>Consumo totale (24 V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Visualizza</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Online</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Strumenti</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>Cambia lingua</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barra degli strumenti</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>Finestra del progetto</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>Messaggi di registro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Ora</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Messaggio</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>Salva con nome</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>Esporta tag</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>Esporta PLCopenXML</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>Esporta EDS EtherNet/IP</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>Accoppiatore di rete</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>Modulo</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>Sposta su</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>Sposta giù</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>Cambia IP (offline)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>Scansione automatica</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>Confronta con offline</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>Scarica nel dispositivo</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>Scarica tutto nel dispositivo</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Carica dal dispositivo</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>Carica tutto dal dispositivo</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>Comandi speciali</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>Cambia IP</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>Tabella temperatura definita dall'utente</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>Avvia monitoraggio</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>Monitora una volta</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>Arresta monitoraggio</translation>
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
            <translation>Informazioni su Ondrix...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>Impostazione uscite veloci</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Cinese semplificato</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>Cinese tradizionale</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglese</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francese</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Tedesco</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Giapponese</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polacco</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russo</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spagnolo</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turco</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>Scaricamento dei parametri completato. Destinazione: %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>Scaricamento dei parametri non riuscito. Destinazione: %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>Scaricamento dei parametri completato. Destinazione: %1 e i suoi moduli</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>Scaricamento dei parametri non riuscito. Destinazione: %1 e tutti i suoi moduli</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>bit/valori di uscita</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>parametri</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>Caricamento dal dispositivo (%1) completato. Destinazione: %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>Caricamento dal dispositivo (%1) non riuscito. Destinazione: %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>Caricamento dei parametri dal dispositivo completato. Destinazione: %1 e i suoi moduli</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>Caricamento dei parametri dal dispositivo non riuscito. Destinazione: %1 e i suoi moduli</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>bit di uscita</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>Monitoraggio (%1) completato. Destinazione: %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>Monitoraggio (%1) non riuscito. Destinazione: %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>Selezionare la cartella in cui esportare i tag</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>Destinazione: %1 ha un errore. Codice di errore: %2. Messaggio di errore: %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>Il progetto è stato modificato. Salvarlo?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>È stato creato un nuovo progetto vuoto.</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>Selezionare il progetto Tavrel Ondrix da aprire</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Progetto Ondrix (*.ondp);; Tutti i file (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>Apertura del progetto completata. Percorso: %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>Apertura del progetto non riuscita. Percorso: %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>Impossibile aprire un file di progetto creato con la versione più recente %1. Versione attuale: %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>Scegliere dove salvare il file di progetto</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Progetto Ondrix (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>Salvataggio del progetto non riuscito. Percorso: %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>Salvataggio del progetto completato. Percorso: %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>Accoppiatore di rete aggiunto. Destinazione: %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>Impossibile aggiungere il modulo "%1". %2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>Eliminare davvero %1?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>Elemento eliminato. Destinazione: %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Nuovo nome:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>Il nome non può essere vuoto.</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Analisi di Kesto.xml non riuscita.</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 è stato avviato. Versione del prodotto: %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Cancella registro</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>Cancellare davvero il registro?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>Impossibile caricare il file di traduzione '%1'.</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>Chiudere l'applicazione?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Configurazione dei moduli modificata</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Errore di comunicazione del bus dei moduli</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Il numero di moduli supera 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Sovraccarico dell'alimentazione dei moduli</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Timeout del life guard</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Rilevato modulo sconosciuto</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Errore di parametro del modulo</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Errore degli I/O integrati</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Si è verificato un reset del watchdog</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Errore della memoria interna</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Connessione al bus di campo persa</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Riservato</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Canale 0: ingresso sopra il campo</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Canale 1: ingresso sopra il campo</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Canale 2: ingresso sopra il campo</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Canale 3: ingresso sopra il campo</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Canale 0: ingresso sotto il campo</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Canale 1: ingresso sotto il campo</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Canale 2: ingresso sotto il campo</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Canale 3: ingresso sotto il campo</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Canale 0: interruzione del cavo</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Canale 1: interruzione del cavo</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Canale 2: interruzione del cavo</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Canale 3: interruzione del cavo</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Guasto dell'alimentazione esterna a 24 V</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Errore di impostazione dei parametri</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Guasto hardware</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Errore di comunicazione interna del modulo</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Canale 0: sopra il campo</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Canale 1: sopra il campo</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Canale 2: sopra il campo</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Canale 3: sopra il campo</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Canale 0: sotto il campo</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Canale 1: sotto il campo</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Canale 2: sotto il campo</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Canale 3: sotto il campo</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Canale 0: sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Canale 1: sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Canale 2: sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Canale 3: sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Errore di compensazione del giunto freddo</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Errore della tabella di mappatura</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normale</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Fuori campo (sopra)</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Fuori campo (sotto)</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Sensore a circuito aperto</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Disattivato</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>Tabella della temperatura</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>Modalità:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>Valore di temperatura</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>Valore analogico</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>Esporta modello</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>Carica tabella di temperatura predefinita</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; Modulo analogico</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>Modulo-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;Modulo</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>Impossibile interpretare il numero decimale %1</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>Lettura riuscita, ma non è stata trovata alcuna tabella di corrispondenza.</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>Seguire le istruzioni riportate di seguito:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. Premere </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation> per ottenere il file modello (pt100)</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. Modificare il file modello</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. Premere </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation> per importare il file CSV modificato</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. Premere </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation> per scaricare la tabella nel modulo</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>La tabella di corrispondenza della temperatura è stata letta.</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>Nessuna tabella di corrispondenza della temperatura da scaricare. Importare o caricare prima una tabella.</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>La tabella di corrispondenza della temperatura ha %1 punti, più di quanti un modulo possa contenerne (%2).</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>La tabella di corrispondenza della temperatura è stata scaricata nel modulo.</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>Selezionare il file di corrispondenza analogico/temperatura da aprire</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>Tabella di corrispondenza della temperatura importata. Percorso del file: %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>Impossibile importare il file. %1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>Tabella '%1' caricata.</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>Impossibile caricare il file. %1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>Selezionare il file di corrispondenza analogico/temperatura da salvare</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>Tabella di corrispondenza della temperatura esportata. Percorso del file: %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>Modello della tabella di corrispondenza della temperatura esportato. Percorso del file: %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>Impossibile copiare il file modello. Percorso del file: %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>Modalità non riconosciuta = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>Errore alla riga %1. Ogni riga deve contenere due numeri decimali.</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>Modalità non trovata nel file CSV</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>Valore anomalo %1. I valori analogici devono essere compresi tra %2 e %3</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>Valori anomali %1 e %2. I valori di temperatura devono essere in serie crescente</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>Valori anomali %1 e %2. I valori analogici non possono essere uguali</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>Valori anomali %1 e %2. I valori analogici devono essere in serie crescente o decrescente</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>Valori separati da virgola (*.csv);; Tutti i file (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>%1 campi invece dei %2 necessari; la riga viene saltata.</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1, riga %2: %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>valore non valido</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>Il nome contiene un carattere che un file di progetto non può memorizzare (un carattere di controllo). Rimuoverlo.</translation>
        </message>
    </context>
</TS>
