<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>О программе Ondrix</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Инженерный инструмент для удалённого ввода-вывода Kesto</translation>
        </message>
        <message>
            <source>Copyright (C) Tavrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source> Version </source>
            <translation> версия </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>Лицензии сторонних компонентов...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>Добавить модуль</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Название:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Модель</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Описание</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Введите название.</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>Добавить сетевой каплер</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Название:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP-адрес:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>Встроенный модуль</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>Размер входов</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> Размер выходов</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>Введите допустимый IP-адрес.</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>Такие параметры связи сетевого каплера уже существуют.</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Введите название.</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>Выберите модель сетевого каплера.</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>Автоматический поиск</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>MAC-адрес</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Маска подсети</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Шлюз</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>Заменить проект</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>Добавить в проект</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>Мигать светодиодом</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Снять выбор со всех</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>Идёт автоматический поиск...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Прервать</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>Автоматический поиск не выполнен: ни один сетевой адаптер не смог отправить запрос.</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>Поиск завершён.</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>Автоматический поиск успешно завершён.</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>Устройства не найдены.</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>изменить</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Не удалось отправить новые параметры IP: ни один сетевой адаптер не смог их отправить. Цель: %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>Изменение данных IP завершено.</translation>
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
            <translation>%1: %2 вне диапазона; используется %3.</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>Число входов</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>Число выходов</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>Число выходов %1 больше, чем есть у модуля %2; используется %3.</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>У параметра '%1' нет значения в проекте, он не загружается в устройство. Цель: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>Для параметра '%1' нет способа доступа, он не загружается в устройство. Цель: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>Параметр '%1' длиннее 64 слов и не загружается в устройство. Цель: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>Для параметра '%1' нет способа доступа, он не считывается из устройства. Цель: %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Код изделия</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Версия прошивки</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Время контроля связи</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Продолжать работу шины модулей при ошибке модуля</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Имя узла</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Режим входов 10/11 клеммы I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Режим входов 10/11 клеммы II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Размер входов</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Размер выходов</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Время фильтрации дискретных входов</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Режим дискретных выходов при ошибке</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Значение дискретных выходов при ошибке</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Режим аналоговых выходов при ошибке</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Значение аналоговых выходов при ошибке</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Код ошибки</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Время преобразования</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Режим входа</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Верхний предел диапазона масштабирования входа</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Нижний предел диапазона масштабирования входа</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Размер окна входного фильтра (0 = выкл.)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Режим выхода</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Верхний предел диапазона масштабирования выхода</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Нижний предел диапазона масштабирования выхода</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Время обновления выхода (0 = выкл.)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Максимальное значение входа</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Минимальное значение входа</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Тип датчика</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Обнаружение канала</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Цельсий / Фаренгейт</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Смещение температуры</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Источник компенсации холодного спая</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Состояние канала</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Дискретный вход</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Способ импульсного входа</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Полярность дискретных входов</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Функция DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Функция DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Функция DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Функция DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Функция DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Функция DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Функция DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Функция DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Фильтр DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Фильтр DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Фильтр DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Фильтр DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Фильтр DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Фильтр DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Фильтр DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Фильтр DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Дискретный выход</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Байт DO 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Байт состояния DO 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Способ импульсного выхода</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Полярность дискретных выходов</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Функция DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Функция DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Функция DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Функция DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Функция DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Функция DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Функция DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Действие DO при обрыве связи</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Действие DO 1 при обрыве связи</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Действие DO 2 при обрыве связи</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Действие DO 3 при обрыве связи</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Действие DO 4 при обрыве связи</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Действие DO A при обрыве связи</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Действие DO B при обрыве связи</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Настройка выхода ШИМ</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Настройка выхода ШИМ D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Настройка выхода ШИМ D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Настройка 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Настройка 0: время цикла движения</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Настройка 0: смещение скорости</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Компенсация люфта (импульсы)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Дополнительный диапазон модуля позиции</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1-й дополнительный диапазон модуля позиции</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2-й дополнительный диапазон модуля позиции</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Дополнительное смещение нуля</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1-е дополнительное смещение нуля</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2-е дополнительное смещение нуля</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Электронный редуктор</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Редуктор: ограничение направления ведущего</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Редуктор: ограничение направления ведомого (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Редуктор: размер скользящего среднего</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Редуктор: окно ошибки рассогласования</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Редуктор: тайм-аут ошибки рассогласования</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Дополнительный код ошибки</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Электронный кулачок</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Кулачок: смещение ведущего</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Кулачок: смещение ведомого</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Кулачок: режим пуска (направление пуска ведомого)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Кулачок: режим зацепления (ведущий)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Кулачок: позиция зацепления (ведущий)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Кулачок: направление зацепления (ведущий)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Настройка выходов движения</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Настройка выхода движения 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Настройка выхода движения 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Настройка выхода движения 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Байт 0 включения каналов захвата</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Байт 0 состояния захвата</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Настройка захвата</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Настройка захвата, канал 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Настройка захвата, канал 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Настройка захвата, канал 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Настройка захвата, канал 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Настройка захвата, канал 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Настройка захвата, канал 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Значение захвата</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Значение захвата 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Значение захвата 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Значение захвата 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Значение захвата 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Значение захвата 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Значение захвата 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Настройка запуска движения</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Настройка запуска движения 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Настройка запуска движения 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Настройка запуска движения 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Настройка запуска движения 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Код действия при обрыве связи</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Код ошибки</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Слово управления</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Слово состояния</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Код реакции на ошибку</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Режим работы</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Индикация режима работы</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Заданное значение позиции</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Внутреннее фактическое значение позиции</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Фактическое значение позиции</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Заданное значение скорости</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Фактическое значение скорости</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Целевая позиция</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Предел диапазона позиции</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Нижний предел диапазона позиции</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Верхний предел диапазона позиции</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Смещение нуля</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Программный предел позиции</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Нижний предел позиции</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Верхний предел позиции</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Максимальная скорость профиля</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Максимальная скорость двигателя</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Скорость профиля</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Ускорение профиля</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Замедление профиля</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Замедление быстрого останова</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Разрешение датчика положения</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Инкременты датчика</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Обороты двигателя</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Передаточное отношение</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Обороты вала двигателя</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Обороты приводного вала</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Постоянная подачи</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Подача</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Обороты вала</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Метод поиска нуля</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Скорости поиска нуля</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Скорость поиска выключателя</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Скорость поиска нулевой метки</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Ускорение поиска нуля</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Рывок профиля 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Максимальное ускорение</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Максимальное замедление</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Дополнительное фактическое значение позиции</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1-е дополнительное фактическое значение позиции</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2-е дополнительное фактическое значение позиции</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Дополнительное разрешение датчика: инкременты</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1-е дополнительное разрешение датчика – инкременты</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2-е дополнительное разрешение датчика – инкременты</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Дополнительное передаточное отношение: вал двигателя</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1-е дополнительное передаточное отношение – обороты вала двигателя</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2-е дополнительное передаточное отношение – обороты вала двигателя</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Дополнительная постоянная подачи: подача</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1-я дополнительная постоянная подачи – подача</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2-я дополнительная постоянная подачи – подача</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Дополнительное разрешение датчика: обороты</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1-е дополнительное разрешение датчика – обороты двигателя</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2-е дополнительное разрешение датчика – обороты двигателя</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Дополнительное передаточное отношение: приводной вал</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1-е дополнительное передаточное отношение – обороты приводного вала</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2-е дополнительное передаточное отношение – обороты приводного вала</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Дополнительная постоянная подачи: приводной вал</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1-я дополнительная постоянная подачи – обороты приводного вала</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2-я дополнительная постоянная подачи – обороты приводного вала</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Внутреннее заданное значение позиции</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Дискретные входы</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Целевая скорость</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Счётчик 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Счётчик 0: значение</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Счётчик 0: вычисленное значение</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Счётчик 0: бит управления</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Счётчик 0: начальное значение</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Счётчик 0: режим</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Счётчик 0: режим вычисления</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Счётчик 0: время выборки</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Счётчик 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Счётчик 1: значение</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Счётчик 1: вычисленное значение</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Счётчик 1: бит управления</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Счётчик 1: начальное значение</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Счётчик 1: режим</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Счётчик 1: режим вычисления</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Счётчик 1: время выборки</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Счётчик 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Счётчик 2: значение</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Счётчик 2: вычисленное значение</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Счётчик 2: бит управления</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Счётчик 2: начальное значение</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Счётчик 2: режим</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Счётчик 2: режим вычисления</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Счётчик 2: время выборки</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Счётчик 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Счётчик 3: значение</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Счётчик 3: вычисленное значение</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Счётчик 3: бит управления</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Счётчик 3: начальное значение</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Счётчик 3: режим</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Счётчик 3: режим вычисления</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Счётчик 3: время выборки</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Режим модуля</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>Сравнить с офлайн-проектом</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Элемент</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>Значение в проекте</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Значение в устройстве</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>Начать сравнение</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1: отсутствует в проекте</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1: отсутствует в устройстве</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>Ошибка соединения. Не удаётся подключиться к цели: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>Сравнение завершено. Конфигурация совпадает. Цель: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>Сравнение завершено. Конфигурация различается. Цель: %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>Не удаётся прочитать каталог каплеров '%1'; модели каплеров недоступны.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>код изделия '%1' не является числом; строка пропущена.</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>в каталоге модулей нет встроенной клеммы ввода-вывода (код изделия 0xFFFF); используются модули-заглушки.</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>Экспорт тегов</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>Режим счётчика PU</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>Расширение размера сборки EIP</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>Файл '%1' уже существует. Заменить его?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>Не удалось записать файл '%1' в папку '%2'</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Ни один файл не экспортирован.</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>Успешно экспортировано файлов: %1 ('%2') в папку '%3'</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Выход</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>Мин. ред.:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2): не в сети; устройство нужно включить специальными командами.</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2): расширение размера сборки EIP уже включено.</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Включить расширение размера сборки EIP для Kesto.</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Не удалось включить расширение размера сборки EIP. Цель: %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>Отключить расширение размера сборки EIP?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Не удалось отключить расширение размера сборки EIP. Цель: %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>Вкл./выкл. катушки</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>Слот 1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>ВКЛ.</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>ВЫКЛ.</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>Слот 2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>Выход в исходную точку</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Выполнить</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>Положительная сторона</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>Отрицательная сторона</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Состояние:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Текущая скорость:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>Ход выполнения:</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>Направление:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Скорость:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>Ускорение:</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>Замедление:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "Выход в исходную точку завершается с отрицательной стороны датчика исходной точки."
26: "Выход в исходную точку завершается с положительной стороны датчика исходной точки."</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>Толчковый режим</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Пуск</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Вперёд</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>Состояние толчкового режима:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Текущая скорость:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Скорость:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>Ускорение/замедление:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>Позиционирование</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Пуск</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>Состояние:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>Ответ на команду:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>Состояние управления позицией:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>Число импульсов:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Текущая скорость:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>Количество импульсов:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>Скорость:</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>Ускорение:</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>Замедление:</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Вперёд</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Сопряжение движений</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>Движение</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Режим выхода</translation>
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
            <translation>Режим движения</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>Толчковый режим</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Позиционирование</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Выход в исходную точку</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>Начальная скорость:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>Точка быстрого входа как функция движения</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>Слот 1 как функция движения</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>Слот 2 как функция движения</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>Слот I, точка входа 10 назначена функцией исходной точки
Слот I, точка входа 11 назначена функцией аварийного останова</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>Слот II, точка входа 10 назначена функцией левого концевика
Слот II, точка входа 11 назначена функцией правого концевика</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>Выход ШИМ</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>База времени ШИМ:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>ШИМ слот 1</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Пуск</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>Состояние:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>Период:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>Ширина:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>Число импульсов:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>ШИМ слот 2</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>Не удалось обновить значение проекта. Недопустимый элемент: %1. Требуется шестнадцатеричный формат длиной %2</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>Не удалось обновить значение проекта. Недопустимый элемент: %1. Требуется десятичное значение от -32768 до 32767</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>Не удалось обновить значение проекта. Недопустимый элемент: %1.</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>У сетевого каплера нет выходных битов. Цель: %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>Ошибка соединения. Проверьте правильность IP-адреса и порта</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>Запись выходных битов завершена. Цель: %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>Запись аналоговых выходов завершена. Цель: %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>У этого сетевого каплера нет модулей. Цель: %1</translation>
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
            <translation>"%1" не является допустимым значением (%2). Введите четыре числа от 0 до 255, разделённые точками.</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 не может быть IP-адресом каплера: адреса 0.0.0.0, 255.255.255.255 и групповые адреса (от 224.0.0.0 до 239.255.255.255) недопустимы.</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>маска подсети</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 не является допустимой маской подсети: единичные биты должны идти подряд слева (например, 255.255.255.0).</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>шлюз</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>Н/Д</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Код изделия</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Версия прошивки</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Время контроля связи</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Продолжать работу шины модулей при ошибке модуля</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Имя узла</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Режим входов 10/11 клеммы I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Режим входов 10/11 клеммы II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Размер входов</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Размер выходов</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Время фильтрации дискретных входов</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Режим дискретных выходов при ошибке</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Значение дискретных выходов при ошибке</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Режим аналоговых выходов при ошибке</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Значение аналоговых выходов при ошибке</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Код ошибки</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Время преобразования</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Режим входа</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Верхний предел диапазона масштабирования входа</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Нижний предел диапазона масштабирования входа</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Размер окна входного фильтра (0 = выкл.)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Режим выхода</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Верхний предел диапазона масштабирования выхода</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Нижний предел диапазона масштабирования выхода</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Время обновления выхода (0 = выкл.)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Максимальное значение входа</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Минимальное значение входа</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Тип датчика</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Обнаружение канала</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Цельсий / Фаренгейт</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Смещение температуры</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Источник компенсации холодного спая</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Состояние канала</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Дискретный вход</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Способ импульсного входа</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Полярность дискретных входов</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Функция DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Функция DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Функция DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Функция DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Функция DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Функция DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Функция DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Функция DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Фильтр DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Фильтр DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Фильтр DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Фильтр DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Фильтр DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Фильтр DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Фильтр DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Фильтр DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Дискретный выход</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Байт DO 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Байт состояния DO 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Способ импульсного выхода</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Полярность дискретных выходов</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Функция DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Функция DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Функция DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Функция DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Функция DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Функция DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Функция DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Действие DO при обрыве связи</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Действие DO 1 при обрыве связи</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Действие DO 2 при обрыве связи</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Действие DO 3 при обрыве связи</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Действие DO 4 при обрыве связи</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Действие DO A при обрыве связи</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Действие DO B при обрыве связи</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Настройка выхода ШИМ</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Настройка выхода ШИМ D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Настройка выхода ШИМ D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Настройка 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Настройка 0: время цикла движения</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Настройка 0: смещение скорости</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Компенсация люфта (импульсы)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Дополнительный диапазон модуля позиции</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1-й дополнительный диапазон модуля позиции</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2-й дополнительный диапазон модуля позиции</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Дополнительное смещение нуля</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1-е дополнительное смещение нуля</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2-е дополнительное смещение нуля</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Электронный редуктор</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Редуктор: ограничение направления ведущего</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Редуктор: ограничение направления ведомого (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Редуктор: размер скользящего среднего</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Редуктор: окно ошибки рассогласования</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Редуктор: тайм-аут ошибки рассогласования</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Дополнительный код ошибки</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Электронный кулачок</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Кулачок: смещение ведущего</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Кулачок: смещение ведомого</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Кулачок: режим пуска (направление пуска ведомого)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Кулачок: режим зацепления (ведущий)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Кулачок: позиция зацепления (ведущий)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Кулачок: направление зацепления (ведущий)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Настройка выходов движения</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Настройка выхода движения 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Настройка выхода движения 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Настройка выхода движения 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Байт 0 включения каналов захвата</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Байт 0 состояния захвата</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Настройка захвата</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Настройка захвата, канал 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Настройка захвата, канал 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Настройка захвата, канал 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Настройка захвата, канал 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Настройка захвата, канал 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Настройка захвата, канал 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Значение захвата</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Значение захвата 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Значение захвата 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Значение захвата 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Значение захвата 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Значение захвата 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Значение захвата 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Настройка запуска движения</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Настройка запуска движения 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Настройка запуска движения 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Настройка запуска движения 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Настройка запуска движения 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Код действия при обрыве связи</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Код ошибки</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Слово управления</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Слово состояния</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Код реакции на ошибку</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Режим работы</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Индикация режима работы</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Заданное значение позиции</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Внутреннее фактическое значение позиции</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Фактическое значение позиции</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Заданное значение скорости</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Фактическое значение скорости</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Целевая позиция</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Предел диапазона позиции</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Нижний предел диапазона позиции</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Верхний предел диапазона позиции</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Смещение нуля</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Программный предел позиции</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Нижний предел позиции</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Верхний предел позиции</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Максимальная скорость профиля</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Максимальная скорость двигателя</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Скорость профиля</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Ускорение профиля</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Замедление профиля</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Замедление быстрого останова</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Разрешение датчика положения</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Инкременты датчика</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Обороты двигателя</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Передаточное отношение</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Обороты вала двигателя</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Обороты приводного вала</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Постоянная подачи</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Подача</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Обороты вала</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Метод поиска нуля</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Скорости поиска нуля</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Скорость поиска выключателя</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Скорость поиска нулевой метки</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Ускорение поиска нуля</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>Рывок профиля 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Максимальное ускорение</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Максимальное замедление</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Дополнительное фактическое значение позиции</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1-е дополнительное фактическое значение позиции</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2-е дополнительное фактическое значение позиции</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Дополнительное разрешение датчика: инкременты</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1-е дополнительное разрешение датчика – инкременты</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2-е дополнительное разрешение датчика – инкременты</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Дополнительное передаточное отношение: вал двигателя</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1-е дополнительное передаточное отношение – обороты вала двигателя</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2-е дополнительное передаточное отношение – обороты вала двигателя</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Дополнительная постоянная подачи: подача</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1-я дополнительная постоянная подачи – подача</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2-я дополнительная постоянная подачи – подача</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Дополнительное разрешение датчика: обороты</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1-е дополнительное разрешение датчика – обороты двигателя</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2-е дополнительное разрешение датчика – обороты двигателя</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Дополнительное передаточное отношение: приводной вал</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1-е дополнительное передаточное отношение – обороты приводного вала</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2-е дополнительное передаточное отношение – обороты приводного вала</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Дополнительная постоянная подачи: приводной вал</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1-я дополнительная постоянная подачи – обороты приводного вала</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2-я дополнительная постоянная подачи – обороты приводного вала</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Внутреннее заданное значение позиции</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Дискретные входы</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Целевая скорость</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Счётчик 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Счётчик 0: значение</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Счётчик 0: вычисленное значение</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Счётчик 0: бит управления</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Счётчик 0: начальное значение</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Счётчик 0: режим</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Счётчик 0: режим вычисления</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Счётчик 0: время выборки</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Счётчик 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Счётчик 1: значение</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Счётчик 1: вычисленное значение</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Счётчик 1: бит управления</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Счётчик 1: начальное значение</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Счётчик 1: режим</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Счётчик 1: режим вычисления</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Счётчик 1: время выборки</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Счётчик 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Счётчик 2: значение</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Счётчик 2: вычисленное значение</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Счётчик 2: бит управления</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Счётчик 2: начальное значение</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Счётчик 2: режим</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Счётчик 2: режим вычисления</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Счётчик 2: время выборки</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Счётчик 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Счётчик 3: значение</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Счётчик 3: вычисленное значение</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Счётчик 3: бит управления</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Счётчик 3: начальное значение</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Счётчик 3: режим</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Счётчик 3: режим вычисления</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Счётчик 3: время выборки</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Режим модуля</translation>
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
            <translation>0,5 мс (быстрое преобразование, только один канал)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Отключено</translation>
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
            <translation>Выкл.</translation>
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
            <translation>Пользовательский</translation>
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
            <translation>Цельсий</translation>
        </message>
        <message>
            <source>Fahrenheit</source>
            <translation>Фаренгейт</translation>
        </message>
        <message>
            <source>Built-in temperature sensor</source>
            <translation>Встроенный датчик температуры</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>Температура канала 0</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>Температура канала 1</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>Температура канала 2</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>Температура канала 3</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>Обычный вход</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>Простой счётчик 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>Реверсивный счётчик 0: квадратура A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>Реверсивный счётчик 0: квадратура A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>Реверсивный счётчик 0: квадратура A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>Реверсивный счётчик 0: прямой/обратный счёт</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>Реверсивный счётчик 0: импульс/направление</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>Реверсивный счётчик 1: пуск/останов и сброс</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>Простой счётчик 2/3 с пуском/остановом</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>Простой счётчик 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>Реверсивный счётчик 1: квадратура A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>Реверсивный счётчик 1: квадратура A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>Реверсивный счётчик 1: квадратура A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>Реверсивный счётчик 1: прямой/обратный счёт</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>Реверсивный счётчик 1: импульс/направление</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>Реверсивный счётчик 0: пуск/останов и сброс</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>Простой счётчик 0/1 с пуском/остановом</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Конфигурация модулей изменена</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Ошибка связи по шине модулей</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Число модулей превышает 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Перегрузка питания модулей</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Истекло время контроля связи</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Обнаружен неизвестный модуль</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Ошибка параметров модуля</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Ошибка встроенных вводов-выводов</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Произошёл сброс сторожевого таймера</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Ошибка внутренней памяти</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Потеряно соединение с полевой шиной</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Зарезервировано</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Канал 0: вход выше диапазона</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Канал 1: вход выше диапазона</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Канал 2: вход выше диапазона</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Канал 3: вход выше диапазона</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Канал 0: вход ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Канал 1: вход ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Канал 2: вход ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Канал 3: вход ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Канал 0: обрыв провода</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Канал 1: обрыв провода</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Канал 2: обрыв провода</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Канал 3: обрыв провода</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Отказ внешнего питания 24 В</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Ошибка настройки параметров</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Аппаратный отказ</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Ошибка внутренней связи модуля</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Канал 0: выше диапазона</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Канал 1: выше диапазона</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Канал 2: выше диапазона</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Канал 3: выше диапазона</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Канал 0: ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Канал 1: ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Канал 2: ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Канал 3: ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Канал 0: обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Канал 1: обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Канал 2: обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Канал 3: обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Ошибка компенсации холодного спая</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Ошибка таблицы преобразования</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Норма</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Выше диапазона</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Ниже диапазона</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Отключено</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>Настройки быстрого выхода</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>Рабочее состояние</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>Режим инициализации</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>Предоперационный режим</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>Рабочий режим</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>Настройка светодиодов</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>Светодиоды IN0/IN1 для входов 0/1</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>Светодиоды IN0/IN1 для HSO1/HSO2</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>Текущий режим:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>Вкл./выкл. катушки</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>Выход ШИМ</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Движение</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>Быстрый выход всё ещё работает. Закрыть, оставив его работать?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>в строке %1</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>конец файла</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>Ошибка XML в строке %1, столбец %2: %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>Ожидалось %1, но найдено %2 %3.</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>&lt;%1&gt; в строке %2 не должен содержать элементов, найдено %3 %4.</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>Группа движения "%1" в строке %2 содержит %3 байт; группа движения содержит не более %4 байт.</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>Объект движения "%1" в строке %2 имеет длину %3 байт; объект движения содержит не более %4 байт.</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>значение по умолчанию элемента</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1: DefaultValue %2 элемента &lt;Ref&gt; "%3" в строке %4.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>&lt;Ref&gt; "%1" в строке %2 имеет длину %3 слов; блок регистров содержит не более %4 слов.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>&lt;Ref&gt; "%1" в строке %2 вкладывает группы глубже %3 уровней.</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1: Number "%2" команды "%3" %4.</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>у тега неверный атрибут</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 должен иметь ID первым атрибутом.</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>Файл %1 отсутствует.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>Не удаётся прочитать файл %1: %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Сведения об адресах Modbus</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>Код функции чтения</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>Код функции записи</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>Адрес с 0 (шестнадцатеричный)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>Адрес с 0 (десятичный)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>Адрес с 1 (шестнадцатеричный)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>Адрес с 1 (десятичный)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>Смещение бита</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>Значение не является десятичным числом или выходит за диапазон %1~%2</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>Длина должна быть меньше %1</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>Текст не должен быть пустым.</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>Значение должно быть в шестнадцатеричном формате.</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>Значение должно быть числом с плавающей точкой.</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>Выбор каналов</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Снять выбор со всех</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Версия ведомого устройства Modbus TCP:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Инициализация</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>В CodeSys максимальное число инициализаций ведомого устройства Modbus — 20.</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>Выберите место для сохранения файла PLCOpenXML</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>Файл PLCOpenXML (*.xml);; Все файлы (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 превышает предел каналов; максимальное число каналов — 127</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 превышает предел инициализаций
 В CodeSys максимальное число инициализаций ведомого устройства Modbus — 20.</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>Файл экспортирован</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Не удалось записать файл</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Ни один файл не экспортирован.</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>Не удаётся прочитать каталог модулей '%1'; модели модулей недоступны.</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>тип %1 не является типом модуля (от 0 до 4); строка пропущена.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>код изделия '%1' не является числом; строка пропущена.</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>Превышено максимальное число модулей (16).</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>Превышена максимальная мощность питания 10 Вт, текущее потребление %1 Вт</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>MAC-адрес:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP-адрес:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>Маска подсети:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>Шлюз:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>Изменить IP-адрес</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>Ошибка соединения. Не удаётся подключиться к цели: %1 IP: %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>Изменение IP действует только в этом проекте.</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>Изменить IP-адрес (офлайн)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP изменён на %1, маска подсети на %2, шлюз на %3. Цель: %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP изменён на %1 локально (только в проекте). Цель: %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Не удалось отправить новые параметры IP: ни один сетевой адаптер не смог их отправить. Цель: %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>Операция не выполнена. В профиле каплера нет параметра '%1'.</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>Операция не выполнена. %1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>Не удалось обновить значение проекта. Причина: %1. Цель: %2, %3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>Предупреждение: допустимое значение должно быть в диапазоне %1~%2. Цель: %3, %4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>Не удалось подключиться к сетевому каплеру. Проверьте правильность IP-адреса. Цель: %1.</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>Операция не выполнена. Текущая версия прошивки этого каплера: '%1'. Для поддержки аналоговых и температурных модулей обновите прошивку каплера до версии выше '1.0.1.0'.</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>Ошибка соединения. Проверьте правильность IP-адреса и порта.</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>Обнаружены нераспознанные модули. Загрузите более новую версию %1.</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>Конфигурация модулей в устройстве и в проекте различается. Цель: %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>Конфигурации в проекте и в устройстве различаются. Исправьте расхождения в следующем окне.</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>Операция не выполнена. В профиле каплера нет параметра '%1'. Цель: %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>Температура</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>Аналоговое значение</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>График температуры/аналогового значения</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>Изменение IP устройства</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>Маска подсети:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>Шлюз:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>Специальные команды</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Отправить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>Отправить команду "%1"?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>Не удалось отправить команду "%1". Цель: %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>Команда "%1" отправлена. Цель: %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>Не удалось начать мониторинг. %1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>Остановить мониторинг?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>По меньшей мере два сетевых каплера имеют одинаковый IP-адрес. Цель: %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>Настройки в устройстве отличаются от настроек проекта. Цель: %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>Ошибка соединения. Цель: %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>Мониторинг запущен.</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>Мониторинг остановлен.</translation>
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
            <translation>Вводы-выводы / Модули</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Имя канала</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Значение в устройстве</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>Значение в проекте</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>Карта адресов</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>№ слота / Модель</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>№ канала</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>Входное слово (3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>Входной бит (1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>Выходное слово (4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>Выходной бит (0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Отображение Modbus</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>Сведения о питании</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>Общее потребление (5 В)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>Общее потребление (24 В)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Правка</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Вид</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>Онлайн</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Сервис</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>Сменить язык</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Панель инструментов</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>Окно проекта</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>Журнал сообщений</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Сообщение</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>Сохранить как</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>Экспорт тегов</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>Экспорт PLCopenXML</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>Экспорт EDS EtherNet/IP</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>Сетевой каплер</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>Модуль</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>Переместить вверх</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>Переместить вниз</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>Изменить IP (офлайн)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>Автоматический поиск</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>Сравнить с офлайн-проектом</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>Загрузить в устройство</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>Загрузить всё в устройство</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Считать из устройства</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>Считать всё из устройства</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>Специальные команды</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>Изменить IP</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>Пользовательская таблица температур</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>Начать мониторинг</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>Однократный опрос</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>Остановить мониторинг</translation>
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
            <translation>О программе Ondrix...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>Настройка быстрых выходов</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Китайский (упрощённый)</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>Китайский (традиционный)</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Английский</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Французский</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Немецкий</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Итальянский</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Японский</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Корейский</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Польский</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Русский</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Испанский</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Турецкий</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>Загрузка параметров в устройство завершена. Цель: %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>Не удалось загрузить параметры в устройство. Цель: %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>Загрузка параметров в устройство завершена. Цель: %1 и его модули</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>Не удалось загрузить параметры в устройство. Цель: %1 и все его модули</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>выходные биты/значения</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>параметры</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>Считывание из устройства (%1) завершено. Цель: %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>Не удалось считать из устройства (%1). Цель: %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>Считывание параметров из устройства завершено. Цель: %1 и его модули</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>Не удалось считать параметры из устройства. Цель: %1 и его модули</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>выходные биты</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>Опрос (%1) завершён. Цель: %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>Не удалось выполнить опрос (%1). Цель: %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>Выберите папку для экспорта тегов</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>Цель: %1 сообщает об ошибке. Код ошибки: %2. Сообщение: %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>Проект изменён. Сохранить его?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>Создан новый пустой проект.</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>Выберите проект Tavrel Ondrix для открытия</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Проект Ondrix (*.ondp);; Все файлы (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>Проект открыт. Путь: %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>Не удалось открыть проект. Путь: %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>Невозможно открыть файл проекта, созданный более новой версией %1. Текущая версия: %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>Выберите место для сохранения файла проекта</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Проект Ondrix (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>Не удалось сохранить проект. Путь: %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>Проект сохранён. Путь: %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>Сетевой каплер добавлен. Цель: %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>Не удалось добавить модуль "%1". %2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>Вы действительно хотите удалить %1?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>Элемент удалён. Цель: %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Новое имя:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>Имя не может быть пустым.</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Не удалось разобрать Kesto.xml.</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 запущен. Версия продукта: %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Очистить журнал</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>Вы действительно хотите удалить журнал?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>Не удаётся загрузить файл перевода '%1'.</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>Завершить работу приложения?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Конфигурация модулей изменена</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Ошибка связи по шине модулей</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Число модулей превышает 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Перегрузка питания модулей</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Истекло время контроля связи</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Обнаружен неизвестный модуль</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Ошибка параметров модуля</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Ошибка встроенных вводов-выводов</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Произошёл сброс сторожевого таймера</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Ошибка внутренней памяти</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Потеряно соединение с полевой шиной</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Зарезервировано</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Канал 0: вход выше диапазона</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Канал 1: вход выше диапазона</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Канал 2: вход выше диапазона</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Канал 3: вход выше диапазона</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Канал 0: вход ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Канал 1: вход ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Канал 2: вход ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Канал 3: вход ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Канал 0: обрыв провода</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Канал 1: обрыв провода</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Канал 2: обрыв провода</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Канал 3: обрыв провода</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Отказ внешнего питания 24 В</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Ошибка настройки параметров</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Аппаратный отказ</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Ошибка внутренней связи модуля</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Канал 0: выше диапазона</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Канал 1: выше диапазона</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Канал 2: выше диапазона</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Канал 3: выше диапазона</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Канал 0: ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Канал 1: ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Канал 2: ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Канал 3: ниже диапазона</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Канал 0: обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Канал 1: обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Канал 2: обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Канал 3: обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Ошибка компенсации холодного спая</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Ошибка таблицы преобразования</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Норма</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Выше диапазона</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Ниже диапазона</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Обрыв цепи датчика</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Отключено</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>Таблица температуры</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>Режим:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>Значение температуры</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>Аналоговое значение</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>Экспорт шаблона</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>Загрузка предопределённой таблицы температуры</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>ПК &lt;-&gt; Аналоговый модуль</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>Модуль-&gt;ПК</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>ПК-&gt;Модуль</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>Не удалось разобрать число с плавающей точкой %1</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>Считывание выполнено, но таблица соответствия не найдена.</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>Выполните следующие действия:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. Нажмите </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation>, чтобы получить файл шаблона (pt100)</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. Отредактируйте файл шаблона</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. Нажмите </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation>, чтобы импортировать отредактированный файл CSV</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. Нажмите </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation>, чтобы загрузить таблицу в модуль</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>Таблица соответствия температуры считана.</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>Нет таблицы соответствия температуры для загрузки. Сначала импортируйте или загрузите таблицу.</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>Таблица соответствия температуры содержит %1 точек, больше, чем вмещает модуль (%2).</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>Таблица соответствия температуры загружена в модуль.</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>Выберите файл соответствия аналог/температура для открытия</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>Таблица соответствия температуры импортирована. Путь к файлу: %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>Не удалось импортировать файл. %1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>Таблица '%1' загружена.</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>Не удалось загрузить файл. %1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>Выберите файл соответствия аналог/температура для сохранения</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>Таблица соответствия температуры экспортирована. Путь к файлу: %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>Шаблон таблицы соответствия температуры экспортирован. Путь к файлу: %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>Не удалось скопировать файл шаблона. Путь к файлу: %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>Нераспознанный режим = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>Ошибка в строке %1. Каждая строка должна содержать два числа с плавающей точкой.</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>В файле CSV не найден режим</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>Недопустимое значение %1. Аналоговые значения должны быть в диапазоне от %2 до %3</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>Недопустимые значения %1 и %2. Значения температуры должны возрастать</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>Недопустимые значения %1 и %2. Аналоговые значения не могут совпадать</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>Недопустимые значения %1 и %2. Аналоговые значения должны возрастать или убывать</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>Значения, разделённые запятыми (*.csv);; Все файлы (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>полей %1 вместо необходимых %2; строка пропущена.</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1, строка %2: %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>недопустимое значение</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>Имя содержит символ, который файл проекта не может сохранить (управляющий символ). Удалите его.</translation>
        </message>
    </context>
</TS>
