<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>Acerca de Ondrix</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Herramienta de ingeniería para E/S remotas Kesto</translation>
        </message>
        <message>
            <source>Copyright (C) Tavrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source> Version </source>
            <translation> versión </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>Licencias de terceros...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>Añadir módulo</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Título:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Introduzca un título.</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>Añadir acoplador de red</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Título:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>Dirección IP:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>Módulo integrado</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>Tamaño de entrada</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> Tamaño de salida</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>Introduzca una dirección IP válida.</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>La configuración de comunicación del acoplador de red ya existe.</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Introduzca un título.</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>Seleccione un modelo de acoplador de red.</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>Exploración automática</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Dirección IP</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>Dirección MAC</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Máscara de subred</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Puerta de enlace</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>Sobrescribir el proyecto</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>Añadir al proyecto</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>Explorar</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>Hacer parpadear el LED</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Deseleccionar todo</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>Exploración automática en curso...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>La exploración automática ha fallado: ningún adaptador de red pudo enviar la búsqueda.</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>Exploración finalizada.</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>La exploración automática ha finalizado correctamente.</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>No se ha encontrado ningún dispositivo.</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>modificar</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>No se pudo enviar la nueva configuración IP: ningún adaptador de red pudo enviarla. Destino: %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>Datos IP modificados.</translation>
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
            <translation>%1: %2 está fuera de rango; se usa %3.</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>Número de entradas</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>Número de salidas</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>El número de salidas %1 es mayor que el que admite un módulo %2; se usa %3.</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>El parámetro '%1' no tiene valor de proyecto y no se descarga. Destino: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>El parámetro '%1' no tiene método de acceso y no se descarga. Destino: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>El parámetro '%1' ocupa más de 64 palabras y no se descarga. Destino: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>El parámetro '%1' no tiene método de acceso y no se carga. Destino: %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Código de producto</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Versión de firmware</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Tiempo de supervisión de vida</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Mantener el bus de módulos en marcha ante un error de módulo</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Nombre de host</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Modo de las entradas 10/11 del terminal I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Modo de las entradas 10/11 del terminal II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Tamaño de entrada</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Tamaño de salida</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Tiempo de filtro de entradas digitales</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Modo de error de salidas digitales</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Valor de error de salidas digitales</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Modo de error de salidas analógicas</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Valor de error de salidas analógicas</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Código de error</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Tiempo de conversión</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Modo de entrada</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Límite superior del rango de escala de entrada</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Límite inferior del rango de escala de entrada</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Tamaño de la ventana del filtro de entrada (0 = desactivado)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Modo de salida</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Límite superior del rango de escala de salida</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Límite inferior del rango de escala de salida</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Tiempo de actualización de salida (0 = desactivado)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Valor máximo de entrada</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Valor mínimo de entrada</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Tipo de sensor</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Detección de canal</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Desplazamiento de temperatura</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Fuente de compensación de unión fría</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Estado del canal</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Entrada digital</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Método de entrada de pulsos</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polaridad de entradas digitales</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Función de DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Función de DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Función de DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Función de DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Función de DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Función de DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Función de DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Función de DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Filtro de DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Filtro de DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Filtro de DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Filtro de DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Filtro de DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Filtro de DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Filtro de DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Filtro de DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Salida digital</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Byte 0 de DO</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Byte 0 de estado de DO</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Método de salida de pulsos</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polaridad de salidas digitales</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Función de DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Función de DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Función de DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Función de DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Función de DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Función de DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Función de DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Opción de DO ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Opción de DO 1 ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Opción de DO 2 ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Opción de DO 3 ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Opción de DO 4 ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Opción de DO A ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Opción de DO B ante pérdida de conexión</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Configuración de salida PWM</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Configuración de salida PWM D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Configuración de salida PWM D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Configuración 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Configuración 0: tiempo de ciclo de movimiento</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Configuración 0: polarización de velocidad</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Compensación de holgura (pulsos)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Rango de módulo de posición adicional</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1.er rango de módulo de posición adicional</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2.º rango de módulo de posición adicional</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Desplazamiento de origen adicional</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1.er desplazamiento de origen adicional</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2.º desplazamiento de origen adicional</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Engranaje electrónico</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Engranaje: límite de dirección del maestro</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Engranaje: límite de dirección del esclavo (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Engranaje: tamaño de la media móvil</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Engranaje: ventana de error de seguimiento</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Engranaje: tiempo límite de error de seguimiento</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Subcódigo de error</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Leva electrónica</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Leva: desplazamiento del maestro</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Leva: desplazamiento del esclavo</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Leva: modo de inicio (dirección de inicio del esclavo)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Leva: modo de acoplamiento (maestro)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Leva: posición de acoplamiento (maestro)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Leva: dirección de acoplamiento (maestro)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Configuración de salidas de movimiento</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Configuración de salida de movimiento 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Configuración de salida de movimiento 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Configuración de salida de movimiento 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Byte 0 de habilitación de canales de captura</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Byte 0 de estado de captura</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Configuración de captura</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Configuración de captura, canal 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Configuración de captura, canal 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Configuración de captura, canal 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Configuración de captura, canal 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Configuración de captura, canal 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Configuración de captura, canal 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Valor de captura</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Valor de captura 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Valor de captura 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Valor de captura 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Valor de captura 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Valor de captura 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Valor de captura 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Configuración de disparo de movimiento</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Configuración de disparo de movimiento 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Configuración de disparo de movimiento 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Configuración de disparo de movimiento 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Configuración de disparo de movimiento 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Código de opción ante pérdida de conexión</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Código de error</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Palabra de control</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Palabra de estado</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Código de opción de reacción a fallos</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Modo de operación</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Indicación del modo de operación</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Valor de consigna de posición</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Valor interno real de posición</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Valor real de posición</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Valor de consigna de velocidad</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Valor real de velocidad</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Posición de destino</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Límite del rango de posición</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Límite mínimo del rango de posición</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Límite máximo del rango de posición</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Desplazamiento de origen</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Límite de posición por software</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Límite mínimo de posición</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Límite máximo de posición</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Velocidad máxima de perfil</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Velocidad máxima del motor</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Velocidad de perfil</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Aceleración de perfil</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Deceleración de perfil</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Deceleración de parada rápida</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Resolución del encoder de posición</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Incrementos del encoder</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Revoluciones del motor</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Relación de transmisión</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Revoluciones del eje del motor</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Constante de avance</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Avance</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Revoluciones del eje</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Método de búsqueda de origen</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Velocidades de búsqueda de origen</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Velocidad de búsqueda del interruptor</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Velocidad de búsqueda del cero</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Aceleración de búsqueda de origen</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Sobreaceleración de perfil 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Aceleración máxima</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Deceleración máxima</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Valor real de posición adicional</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1.er valor real de posición adicional</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2.º valor real de posición adicional</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Resolución del encoder adicional: incrementos</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1.ª resolución del encoder adicional: incrementos</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2.ª resolución del encoder adicional: incrementos</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Relación de transmisión adicional: eje del motor</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1.ª relación de transmisión adicional: revoluciones del eje del motor</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2.ª relación de transmisión adicional: revoluciones del eje del motor</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Constante de avance adicional: avance</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1.ª constante de avance adicional: avance</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2.ª constante de avance adicional: avance</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Resolución del encoder adicional: revoluciones</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1.ª resolución del encoder adicional: revoluciones del motor</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2.ª resolución del encoder adicional: revoluciones del motor</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Relación de transmisión adicional: eje de accionamiento</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1.ª relación de transmisión adicional: revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2.ª relación de transmisión adicional: revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Constante de avance adicional: eje de accionamiento</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1.ª constante de avance adicional: revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2.ª constante de avance adicional: revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Valor interno de consigna de posición</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Entradas digitales</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Velocidad de destino</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Contador 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Contador 0: valor</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Contador 0: valor calculado</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Contador 0: bit de control</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Contador 0: valor inicial</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Contador 0: modo</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Contador 0: modo de cálculo</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Contador 0: tiempo de muestreo</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Contador 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Contador 1: valor</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Contador 1: valor calculado</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Contador 1: bit de control</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Contador 1: valor inicial</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Contador 1: modo</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Contador 1: modo de cálculo</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Contador 1: tiempo de muestreo</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Contador 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Contador 2: valor</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Contador 2: valor calculado</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Contador 2: bit de control</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Contador 2: valor inicial</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Contador 2: modo</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Contador 2: modo de cálculo</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Contador 2: tiempo de muestreo</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Contador 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Contador 3: valor</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Contador 3: valor calculado</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Contador 3: bit de control</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Contador 3: valor inicial</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Contador 3: modo</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Contador 3: modo de cálculo</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Contador 3: tiempo de muestreo</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Modo del módulo</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>Comparar con fuera de línea</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Elemento</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>Valor fuera de línea</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Valor en línea</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>Iniciar comparación</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1: no existe fuera de línea</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1: no existe en línea</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>Error de conexión. No se puede conectar con el destino: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>Comparación finalizada. La configuración es igual. Destino: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>Comparación finalizada. La configuración es diferente. Destino: %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>No se puede leer el catálogo de acopladores '%1'; no hay modelos de acoplador disponibles.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>el código de producto '%1' no es un número; se omite la fila.</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>el catálogo de módulos no contiene el terminal de E/S integrado (código de producto 0xFFFF); se usan módulos provisionales.</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>Exportar etiquetas</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>Modo de contador PU</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>Ampliación del tamaño de ensamblado EIP</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>El archivo '%1' ya existe. ¿Desea reemplazarlo?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>No se pudo escribir el archivo '%1' en la carpeta '%2'</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>No se ha exportado ningún archivo.</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>Se han exportado correctamente %1 archivo(s) '%2' en la carpeta '%3'</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>Rev. mín.:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2): Está desconectado; el dispositivo debe activarse con comandos especiales.</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2): La ampliación del tamaño de ensamblado EIP ya está activada.</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Activar la ampliación del tamaño de ensamblado EIP para el Kesto.</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>No se pudo activar la ampliación del tamaño de ensamblado EIP. Destino: %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>¿Desactivar la ampliación del tamaño de ensamblado EIP?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>No se pudo desactivar la ampliación del tamaño de ensamblado EIP. Destino: %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>Bobina encendida/apagada</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>Ranura 1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>ENCENDIDO</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>APAGADO</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>Ranura 2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>Búsqueda de origen</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Ejecutar</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>Lado positivo</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>Lado negativo</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Estado:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Velocidad actual:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>Progreso:</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>Dirección:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Velocidad:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>Aceleración:</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>Deceleración:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "La búsqueda de origen termina en el lado negativo del sensor de origen."
26: "La búsqueda de origen termina en el lado positivo del sensor de origen."</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>Avance por impulsos</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>Estado del avance por impulsos:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Velocidad actual:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Velocidad:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>Aceleración/deceleración:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>Posicionamiento</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Estado:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>Respuesta al comando:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>Estado del control de posición:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>Número de pulsos:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Velocidad actual:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>Cantidad de pulsos:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>Velocidad:</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>Aceleración:</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>Deceleración:</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Adelante</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Encadenamiento</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>Movimiento</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Modo de salida</translation>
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
            <translation>Modo de movimiento</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>Avance por impulsos</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posicionamiento</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Búsqueda de origen</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>Velocidad de arranque:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>Punto de entrada de alta velocidad como función de movimiento</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>Ranura 1 como función de movimiento</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>Ranura 2 como función de movimiento</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>Ranura I, punto de entrada 10 asignado a la función de origen
Ranura I, punto de entrada 11 asignado a la función de parada de emergencia</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>Ranura II, punto de entrada 10 asignado a la función de límite izquierdo
Ranura II, punto de entrada 11 asignado a la función de límite derecho</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>Salida PWM</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>Base de tiempo PWM:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>PWM ranura 1</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>Estado:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>Ciclo:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>Ancho:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>Número de pulsos:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>PWM ranura 2</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>No se pudo actualizar el valor del proyecto. Elemento no válido: %1. Debe estar en formato hexadecimal y tener longitud %2</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>No se pudo actualizar el valor del proyecto. Elemento no válido: %1. Debe estar en formato decimal y entre -32768~32767</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>No se pudo actualizar el valor del proyecto. Elemento no válido: %1.</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>El acoplador de red no tiene bits de salida. Destino: %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>Error de conexión. Compruebe que la dirección IP y el puerto son correctos</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>Descarga de bits de salida finalizada. Destino: %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>Descarga de salidas analógicas finalizada. Destino: %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>Este acoplador de red no tiene módulos. Destino: %1</translation>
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
            <translation>"%1" no es una %2 válida. Introduzca cuatro números de 0 a 255 separados por puntos.</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>dirección IP</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 no puede ser la dirección IP de un acoplador: no se permiten 0.0.0.0, 255.255.255.255 ni las direcciones de multidifusión (224.0.0.0 a 239.255.255.255).</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>máscara de subred</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 no es una máscara de subred válida: sus bits a uno deben ser contiguos desde la izquierda (por ejemplo, 255.255.255.0).</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>puerta de enlace</translation>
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
            <translation>Código de producto</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Versión de firmware</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Tiempo de supervisión de vida</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Mantener el bus de módulos en marcha ante un error de módulo</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Nombre de host</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Modo de las entradas 10/11 del terminal I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Modo de las entradas 10/11 del terminal II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Tamaño de entrada</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Tamaño de salida</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Tiempo de filtro de entradas digitales</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Modo de error de salidas digitales</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Valor de error de salidas digitales</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Modo de error de salidas analógicas</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Valor de error de salidas analógicas</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Código de error</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Tiempo de conversión</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Modo de entrada</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Límite superior del rango de escala de entrada</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Límite inferior del rango de escala de entrada</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Tamaño de la ventana del filtro de entrada (0 = desactivado)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Modo de salida</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Límite superior del rango de escala de salida</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Límite inferior del rango de escala de salida</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Tiempo de actualización de salida (0 = desactivado)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Valor máximo de entrada</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Valor mínimo de entrada</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Tipo de sensor</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Detección de canal</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Desplazamiento de temperatura</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Fuente de compensación de unión fría</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Estado del canal</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Entrada digital</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Método de entrada de pulsos</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polaridad de entradas digitales</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Función de DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Función de DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Función de DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Función de DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Función de DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Función de DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Función de DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Función de DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Filtro de DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Filtro de DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Filtro de DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Filtro de DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Filtro de DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Filtro de DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Filtro de DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Filtro de DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Salida digital</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Byte 0 de DO</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Byte 0 de estado de DO</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Método de salida de pulsos</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polaridad de salidas digitales</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Función de DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Función de DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Función de DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Función de DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Función de DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Función de DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Función de DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Opción de DO ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Opción de DO 1 ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Opción de DO 2 ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Opción de DO 3 ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Opción de DO 4 ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Opción de DO A ante pérdida de conexión</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Opción de DO B ante pérdida de conexión</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Configuración de salida PWM</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Configuración de salida PWM D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Configuración de salida PWM D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Configuración 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Configuración 0: tiempo de ciclo de movimiento</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Configuración 0: polarización de velocidad</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Compensación de holgura (pulsos)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Rango de módulo de posición adicional</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1.er rango de módulo de posición adicional</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2.º rango de módulo de posición adicional</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Desplazamiento de origen adicional</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1.er desplazamiento de origen adicional</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2.º desplazamiento de origen adicional</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Engranaje electrónico</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Engranaje: límite de dirección del maestro</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Engranaje: límite de dirección del esclavo (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Engranaje: tamaño de la media móvil</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Engranaje: ventana de error de seguimiento</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Engranaje: tiempo límite de error de seguimiento</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Subcódigo de error</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Leva electrónica</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Leva: desplazamiento del maestro</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Leva: desplazamiento del esclavo</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Leva: modo de inicio (dirección de inicio del esclavo)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Leva: modo de acoplamiento (maestro)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Leva: posición de acoplamiento (maestro)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Leva: dirección de acoplamiento (maestro)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Configuración de salidas de movimiento</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Configuración de salida de movimiento 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Configuración de salida de movimiento 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Configuración de salida de movimiento 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Byte 0 de habilitación de canales de captura</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Byte 0 de estado de captura</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Configuración de captura</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Configuración de captura, canal 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Configuración de captura, canal 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Configuración de captura, canal 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Configuración de captura, canal 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Configuración de captura, canal 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Configuración de captura, canal 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Valor de captura</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Valor de captura 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Valor de captura 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Valor de captura 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Valor de captura 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Valor de captura 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Valor de captura 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Configuración de disparo de movimiento</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Configuración de disparo de movimiento 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Configuración de disparo de movimiento 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Configuración de disparo de movimiento 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Configuración de disparo de movimiento 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Código de opción ante pérdida de conexión</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Código de error</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Palabra de control</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Palabra de estado</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Código de opción de reacción a fallos</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Modo de operación</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Indicación del modo de operación</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Valor de consigna de posición</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Valor interno real de posición</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Valor real de posición</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Valor de consigna de velocidad</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Valor real de velocidad</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Posición de destino</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Límite del rango de posición</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Límite mínimo del rango de posición</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Límite máximo del rango de posición</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Desplazamiento de origen</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Límite de posición por software</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Límite mínimo de posición</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Límite máximo de posición</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Velocidad máxima de perfil</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Velocidad máxima del motor</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Velocidad de perfil</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Aceleración de perfil</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Deceleración de perfil</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Deceleración de parada rápida</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Resolución del encoder de posición</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Incrementos del encoder</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Revoluciones del motor</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Relación de transmisión</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Revoluciones del eje del motor</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Constante de avance</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Avance</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Revoluciones del eje</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Método de búsqueda de origen</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Velocidades de búsqueda de origen</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Velocidad de búsqueda del interruptor</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Velocidad de búsqueda del cero</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Aceleración de búsqueda de origen</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Sobreaceleración de perfil 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Aceleración máxima</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Deceleración máxima</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Valor real de posición adicional</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1.er valor real de posición adicional</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2.º valor real de posición adicional</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Resolución del encoder adicional: incrementos</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1.ª resolución del encoder adicional: incrementos</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2.ª resolución del encoder adicional: incrementos</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Relación de transmisión adicional: eje del motor</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1.ª relación de transmisión adicional: revoluciones del eje del motor</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2.ª relación de transmisión adicional: revoluciones del eje del motor</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Constante de avance adicional: avance</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1.ª constante de avance adicional: avance</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2.ª constante de avance adicional: avance</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Resolución del encoder adicional: revoluciones</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1.ª resolución del encoder adicional: revoluciones del motor</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2.ª resolución del encoder adicional: revoluciones del motor</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Relación de transmisión adicional: eje de accionamiento</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1.ª relación de transmisión adicional: revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2.ª relación de transmisión adicional: revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Constante de avance adicional: eje de accionamiento</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1.ª constante de avance adicional: revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2.ª constante de avance adicional: revoluciones del eje de accionamiento</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Valor interno de consigna de posición</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Entradas digitales</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Velocidad de destino</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Contador 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Contador 0: valor</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Contador 0: valor calculado</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Contador 0: bit de control</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Contador 0: valor inicial</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Contador 0: modo</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Contador 0: modo de cálculo</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Contador 0: tiempo de muestreo</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Contador 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Contador 1: valor</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Contador 1: valor calculado</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Contador 1: bit de control</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Contador 1: valor inicial</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Contador 1: modo</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Contador 1: modo de cálculo</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Contador 1: tiempo de muestreo</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Contador 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Contador 2: valor</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Contador 2: valor calculado</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Contador 2: bit de control</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Contador 2: valor inicial</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Contador 2: modo</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Contador 2: modo de cálculo</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Contador 2: tiempo de muestreo</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Contador 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Contador 3: valor</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Contador 3: valor calculado</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Contador 3: bit de control</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Contador 3: valor inicial</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Contador 3: modo</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Contador 3: modo de cálculo</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Contador 3: tiempo de muestreo</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Modo del módulo</translation>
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
            <translation>0,5 ms (conversión rápida, un solo canal)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Desactivado</translation>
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
            <translation>Apagado</translation>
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
            <translation>Definido por el usuario</translation>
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
            <translation>Sensor de temperatura integrado</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>Temperatura del canal 0</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>Temperatura del canal 1</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>Temperatura del canal 2</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>Temperatura del canal 3</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>Entrada general</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>Contador simple 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>Contador bidireccional 0: cuadratura A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>Contador bidireccional 0: cuadratura A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>Contador bidireccional 0: cuadratura A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>Contador bidireccional 0: ascendente/descendente</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>Contador bidireccional 0: pulso/dirección</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>Contador bidireccional 1: marcha/paro y reinicio</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>Contador simple 2/3 con marcha/paro</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>Contador simple 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>Contador bidireccional 1: cuadratura A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>Contador bidireccional 1: cuadratura A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>Contador bidireccional 1: cuadratura A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>Contador bidireccional 1: ascendente/descendente</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>Contador bidireccional 1: pulso/dirección</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>Contador bidireccional 0: marcha/paro y reinicio</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>Contador simple 0/1 con marcha/paro</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Configuración de módulos modificada</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Error de comunicación del bus de módulos</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>El número de módulos supera 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Sobrecarga de la alimentación de módulos</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Tiempo de supervisión de vida agotado</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Se ha detectado un módulo desconocido</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Error de parámetros del módulo</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Error de E/S integradas</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Se ha producido un reinicio por watchdog</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Error de memoria interna</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Conexión del bus de campo perdida</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Reservado</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Canal 0: entrada por encima del rango</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Canal 1: entrada por encima del rango</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Canal 2: entrada por encima del rango</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Canal 3: entrada por encima del rango</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Canal 0: entrada por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Canal 1: entrada por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Canal 2: entrada por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Canal 3: entrada por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Canal 0: rotura de cable</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Canal 1: rotura de cable</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Canal 2: rotura de cable</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Canal 3: rotura de cable</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Fallo de la alimentación externa de 24 V</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Error de configuración de parámetros</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Fallo de hardware</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Error de comunicación interna del módulo</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Canal 0: por encima del rango</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Canal 1: por encima del rango</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Canal 2: por encima del rango</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Canal 3: por encima del rango</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Canal 0: por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Canal 1: por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Canal 2: por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Canal 3: por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Canal 0: sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Canal 1: sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Canal 2: sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Canal 3: sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Error de compensación de unión fría</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Error de la tabla de correspondencia</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Por encima del rango</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Por debajo del rango</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Desactivado</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>Ajustes de la salida de alta velocidad</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>Estado de operación</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>Modo de inicialización</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>Modo de preoperación</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>Modo de operación</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>Ajuste de LED</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1 para entrada 0/entrada 1</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1 para HSO1/HSO2</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>Modo actual:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>Bobina encendida/apagada</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>Salida PWM</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Movimiento</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>Una salida de alta velocidad sigue en marcha. ¿Cerrar y dejarla en marcha?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>en la línea %1</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>el final del archivo</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>Error XML en la línea %1, columna %2: %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>Se esperaba %1 pero se encontró %2 %3.</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>&lt;%1&gt; en la línea %2 no debe contener elementos; se encontró %3 %4.</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>El grupo de movimiento "%1" de la línea %2 contiene %3 bytes; un grupo de movimiento contiene como máximo %4 bytes.</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>El objeto de movimiento "%1" de la línea %2 ocupa %3 bytes; un objeto de movimiento ocupa como máximo %4 bytes.</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>un valor predeterminado de un miembro</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1: DefaultValue %2 de &lt;Ref&gt; "%3" en la línea %4.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>&lt;Ref&gt; "%1" de la línea %2 ocupa %3 palabras; un bloque de registros contiene como máximo %4 palabras.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>&lt;Ref&gt; "%1" de la línea %2 anida grupos a más de %3 niveles.</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1: Number "%2" del comando "%3" %4.</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>la etiqueta tiene un atributo incorrecto</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 debe tener ID como primer atributo.</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>Falta el archivo %1.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>No se puede leer el archivo %1: %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Información de direcciones Modbus</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>Código de función de lectura</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>Código de función de escritura</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>Dirección base 0 (hexadecimal)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>Dirección base 0 (decimal)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>Dirección base 1 (hexadecimal)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>Dirección base 1 (decimal)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>Desplazamiento de bit</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>El valor no tiene un formato decimal válido o está fuera del intervalo %1~%2</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>La longitud debe ser menor que %1</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>El texto no puede estar vacío.</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>El valor debe estar en formato hexadecimal.</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>El valor debe estar en formato de coma flotante.</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>Selección de canales</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Deseleccionar todo</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Versión del esclavo Modbus TCP:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Canal</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Inicialización</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>En CodeSys, el número máximo de inicializaciones de un esclavo Modbus es 20.</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>Elija dónde guardar el archivo PLCOpenXML</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>Archivo PLCOpenXML (*.xml);; Todos los archivos (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 supera el límite de canales; el número máximo de canales es 127</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 supera el límite de inicializaciones
 En CodeSys, el número máximo de inicializaciones de un esclavo Modbus es 20.</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>Archivo exportado correctamente</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>No se pudo escribir el archivo</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>No se ha exportado ningún archivo.</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>No se puede leer el catálogo de módulos '%1'; no hay modelos de módulo disponibles.</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>el tipo %1 no es un tipo de módulo (0 a 4); se omite la fila.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>el código de producto '%1' no es un número; se omite la fila.</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>Se ha superado el número máximo de 16 módulos.</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>Se ha superado la alimentación máxima de 10 W; consumo actual %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>Dirección MAC:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>Dirección IP:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>Máscara de subred:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>Puerta de enlace:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>Cambiar dirección IP</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>Error de conexión. No se puede conectar con el destino: %1 IP: %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>El cambio de IP solo afecta a este proyecto.</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>Cambiar dirección IP (sin conexión)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP cambiada a %1, máscara de subred a %2, puerta de enlace a %3. Destino: %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP cambiada a %1 localmente (solo en el proyecto). Destino: %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>No se pudo enviar la nueva configuración IP: ningún adaptador de red pudo enviarla. Destino: %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>La operación ha fallado. El perfil del acoplador no tiene el parámetro '%1'.</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>La operación ha fallado. %1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>No se pudo actualizar el valor del proyecto. Motivo: %1. Destino: %2, %3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>Advertencia: el valor válido debe estar entre %1~%2. Destino: %3, %4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>No se pudo conectar con el acoplador de red. Compruebe que la dirección IP es correcta. Destino: %1.</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>La operación ha fallado. La versión de firmware actual de este acoplador es '%1'. Actualice el firmware del acoplador a una versión superior a '1.0.1.0' para admitir módulos analógicos y de temperatura.</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>Error de conexión. Compruebe que la dirección IP y el puerto son correctos.</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>Se han detectado módulos no reconocidos. Descargue una versión más reciente de %1.</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>La configuración de módulos es diferente en línea y fuera de línea. Destino: %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>La configuración fuera de línea y en línea es diferente. Corrija los problemas en el siguiente cuadro de diálogo.</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>La operación ha fallado. El perfil del acoplador no tiene el parámetro '%1'. Destino: %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>Temperatura</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>Valor analógico</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>Gráfico de temperatura/valor analógico</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>Cambiar la IP del dispositivo</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>Máscara de subred:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>Puerta de enlace:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>Comandos especiales</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>¿Desea enviar el comando "%1"?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>No se pudo enviar el comando "%1". Destino: %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>Comando "%1" enviado correctamente. Destino: %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>No se pudo iniciar la supervisión. %1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>¿Desea detener la supervisión?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>Al menos dos acopladores de red tienen la misma IP. Destino: %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>La configuración en línea es diferente de la del proyecto. Destino: %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>Error de conexión. Destino: %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>Supervisión iniciada.</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>Supervisión detenida.</translation>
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
            <translation>E/S / Módulos</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Nombre del canal</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Valor en línea</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>Valor del proyecto</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>Mapa de direcciones</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>N.º de ranura / Modelo</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>N.º de canal</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>Palabra de entrada (3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>Bit de entrada (1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>Palabra de salida (4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>Bit de salida (0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Parámetros</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Asignación Modbus</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>Información de alimentación</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>Consumo total (5 V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>Consumo total (24 V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Ver</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>En línea</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Herramientas</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>Cambiar idioma</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barra de herramientas</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>Ventana del proyecto</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>Mensajes de registro</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>Nuevo</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>Exportar etiquetas</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>Exportar PLCopenXML</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>Exportar EDS de EtherNet/IP</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>Acoplador de red</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>Módulo</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>Cambiar nombre</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>Cambiar IP (sin conexión)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>Exploración automática</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>Comparar con fuera de línea</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>Descargar al dispositivo</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>Descargar todo al dispositivo</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Cargar desde el dispositivo</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>Cargar todo desde el dispositivo</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>Comandos especiales</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>Cambiar IP</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>Tabla de temperatura definida por el usuario</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>Iniciar supervisión</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>Supervisar una vez</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>Detener supervisión</translation>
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
            <translation>Acerca de Ondrix...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>Configuración de salidas rápidas</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Chino simplificado</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>Chino tradicional</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Inglés</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Francés</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Alemán</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italiano</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonés</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coreano</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polaco</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Ruso</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Español</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turco</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>Descarga de parámetros finalizada. Destino: %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>La descarga de parámetros ha fallado. Destino: %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>Descarga de parámetros finalizada. Destino: %1 y sus módulos</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>La descarga de parámetros ha fallado. Destino: %1 y todos sus módulos</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>bits/valores de salida</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>parámetros</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>Carga desde el dispositivo (%1) finalizada. Destino: %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>La carga desde el dispositivo (%1) ha fallado. Destino: %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>Carga de parámetros desde el dispositivo finalizada. Destino: %1 y sus módulos</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>La carga de parámetros desde el dispositivo ha fallado. Destino: %1 y sus módulos</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>bits de salida</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>Supervisión (%1) finalizada. Destino: %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>La supervisión (%1) ha fallado. Destino: %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>Seleccione la carpeta para exportar las etiquetas</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>Destino: %1 tiene un error. Código de error: %2. Mensaje de error: %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>El proyecto se ha modificado. ¿Desea guardarlo?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>Se ha creado un proyecto nuevo vacío.</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>Seleccione el proyecto Tavrel Ondrix que desea abrir</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Proyecto Ondrix (*.ondp);; Todos los archivos (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>Proyecto abierto. Ruta: %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>No se pudo abrir el proyecto. Ruta: %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>No se puede abrir un archivo de proyecto creado con la versión más reciente %1. Versión actual: %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>Elija dónde guardar el archivo de proyecto</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Proyecto Ondrix (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>No se pudo guardar el proyecto. Ruta: %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>Proyecto guardado. Ruta: %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>Acoplador de red añadido correctamente. Destino: %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>No se pudo añadir el módulo "%1". %2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>¿Realmente desea eliminar %1?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>Elemento eliminado correctamente. Destino: %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Nuevo nombre:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>El nombre no puede estar vacío.</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Error al analizar Kesto.xml.</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 se ha iniciado. Versión del producto: %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Borrar registro</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>¿Seguro que desea borrar el registro?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>No se puede cargar el archivo de traducción '%1'.</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>¿Cerrar la aplicación?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Configuración de módulos modificada</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Error de comunicación del bus de módulos</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>El número de módulos supera 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Sobrecarga de la alimentación de módulos</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Tiempo de supervisión de vida agotado</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Se ha detectado un módulo desconocido</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Error de parámetros del módulo</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Error de E/S integradas</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Se ha producido un reinicio por watchdog</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Error de memoria interna</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Conexión del bus de campo perdida</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Reservado</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Canal 0: entrada por encima del rango</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Canal 1: entrada por encima del rango</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Canal 2: entrada por encima del rango</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Canal 3: entrada por encima del rango</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Canal 0: entrada por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Canal 1: entrada por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Canal 2: entrada por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Canal 3: entrada por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Canal 0: rotura de cable</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Canal 1: rotura de cable</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Canal 2: rotura de cable</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Canal 3: rotura de cable</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Fallo de la alimentación externa de 24 V</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Error de configuración de parámetros</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Fallo de hardware</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Error de comunicación interna del módulo</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Canal 0: por encima del rango</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Canal 1: por encima del rango</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Canal 2: por encima del rango</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Canal 3: por encima del rango</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Canal 0: por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Canal 1: por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Canal 2: por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Canal 3: por debajo del rango</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Canal 0: sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Canal 1: sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Canal 2: sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Canal 3: sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Error de compensación de unión fría</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Error de la tabla de correspondencia</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Por encima del rango</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Por debajo del rango</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Sensor en circuito abierto</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Desactivado</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>Tabla de temperatura</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>Modo:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>Valor de temperatura</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>Valor analógico</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>Exportar plantilla</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>Cargar tabla de temperatura predefinida</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Cargar</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; Módulo analógico</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>Módulo-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;Módulo</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>No se pudo interpretar el número decimal %1</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>Lectura correcta, pero no se encontró ninguna tabla de correspondencia.</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>Siga estas instrucciones:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. Pulse </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation> para obtener el archivo de plantilla (pt100)</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. Edite el archivo de plantilla</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. Pulse </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation> para importar el archivo CSV editado</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. Pulse </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation> para descargar la tabla al módulo</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>La tabla de correspondencia de temperatura se leyó correctamente.</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>No hay ninguna tabla de correspondencia de temperatura para descargar. Importe o cargue primero una tabla.</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>La tabla de correspondencia de temperatura tiene %1 puntos, más de los que admite un módulo (%2).</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>La tabla de correspondencia de temperatura se descargó correctamente.</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>Seleccione el archivo de correspondencia analógica/temperatura que desea abrir</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>Tabla de correspondencia de temperatura importada correctamente. Ruta del archivo: %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>No se pudo importar el archivo. %1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>Tabla '%1' cargada correctamente.</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>No se pudo cargar el archivo. %1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>Seleccione el archivo de correspondencia analógica/temperatura que desea guardar</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>Tabla de correspondencia de temperatura exportada correctamente. Ruta del archivo: %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>Plantilla de la tabla de correspondencia de temperatura exportada correctamente. Ruta del archivo: %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>No se pudo copiar el archivo de plantilla. Ruta del archivo: %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>Modo no reconocido = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>Error en la línea %1. Cada fila debe contener dos números decimales.</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>No se encontró el modo en el archivo CSV</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>Valor anómalo %1. Los valores analógicos deben estar entre %2 y %3</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>Valores anómalos %1 y %2. Los valores de temperatura deben formar una serie ascendente</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>Valores anómalos %1 y %2. Los valores analógicos no pueden ser iguales</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>Valores anómalos %1 y %2. Los valores analógicos deben formar una serie ascendente o descendente</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>Valores separados por comas (*.csv);; Todos los archivos (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>%1 campos en lugar de los %2 necesarios; se omite la fila.</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1, fila %2: %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>valor no válido</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>El nombre contiene un carácter que un archivo de proyecto no puede guardar (un carácter de control). Elimínelo.</translation>
        </message>
    </context>
</TS>
