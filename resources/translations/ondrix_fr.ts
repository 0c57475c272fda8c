<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>À propos d'Ondrix</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Outil d'ingénierie pour les E/S déportées Kesto</translation>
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
            <translation> version </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>Licences tierces...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>Ajouter un module</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Titre :</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Veuillez saisir un titre.</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>Ajouter un coupleur réseau</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>Titre :</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>Adresse IP :</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>Module intégré</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>Taille d'entrée</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> Taille de sortie</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>Veuillez saisir une adresse IP valide.</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>Ces paramètres de communication du coupleur réseau existent déjà.</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>Veuillez saisir un titre.</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>Veuillez sélectionner un modèle de coupleur réseau.</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>Recherche automatique</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>Adresse IP</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>Adresse MAC</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Masque de sous-réseau</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Passerelle</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>Remplacer le projet</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>Ajouter au projet</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>Faire clignoter la LED</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Tout désélectionner</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>Recherche automatique en cours...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Interrompre</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>Échec de la recherche automatique : aucune carte réseau n'a pu envoyer la requête.</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>Recherche terminée.</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>La recherche automatique s'est terminée avec succès.</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>Aucun appareil trouvé.</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>modifier</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Impossible d'envoyer les nouveaux paramètres IP : aucune carte réseau n'a pu les envoyer. Cible : %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>Modification des données IP terminée.</translation>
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
            <translation>%1 : %2 est hors plage ; %3 est utilisé.</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>Nombre d'entrées</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>Nombre de sorties</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>Le nombre de sorties %1 dépasse ce que contient un module %2 ; %3 est utilisé.</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>Le paramètre '%1' n'a pas de valeur de projet et n'est pas chargé dans l'appareil. Cible : %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>Le paramètre '%1' n'a pas de méthode d'accès et n'est pas chargé dans l'appareil. Cible : %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>Le paramètre '%1' dépasse 64 mots et n'est pas chargé dans l'appareil. Cible : %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>Le paramètre '%1' n'a pas de méthode d'accès et n'est pas lu depuis l'appareil. Cible : %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>Code produit</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Version du micrologiciel</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Temps de surveillance de vie</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Maintenir le bus des modules en cas d'erreur de module</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Nom d'hôte</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Mode des entrées 10/11 du bornier I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Mode des entrées 10/11 du bornier II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Taille d'entrée</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Taille de sortie</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Temps de filtrage des entrées TOR</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Mode de repli des sorties TOR</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Valeur de repli des sorties TOR</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Mode de repli des sorties analogiques</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Valeur de repli des sorties analogiques</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Code d'erreur</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Temps de conversion</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Mode d'entrée</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Limite haute de la plage d'échelle d'entrée</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Limite basse de la plage d'échelle d'entrée</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Taille de la fenêtre du filtre d'entrée (0 = désactivé)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Mode de sortie</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Limite haute de la plage d'échelle de sortie</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Limite basse de la plage d'échelle de sortie</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Temps de mise à jour de la sortie (0 = désactivé)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Valeur maximale d'entrée</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Valeur minimale d'entrée</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Type de capteur</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Détection de canal</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Décalage de température</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Source de compensation de soudure froide</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>État du canal</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Entrée TOR</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Méthode d'entrée d'impulsions</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polarité des entrées TOR</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Fonction DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Fonction de DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Fonction de DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Fonction de DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Fonction de DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Fonction de DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Fonction de DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Fonction de DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Filtre DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Filtre de DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Filtre de DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Filtre de DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Filtre de DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Filtre de DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Filtre de DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Filtre de DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Sortie TOR</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Octet DO 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Octet d'état DO 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Méthode de sortie d'impulsions</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polarité des sorties TOR</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Fonction DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Fonction de DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Fonction de DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Fonction de DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Fonction de DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Fonction de DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Fonction de DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Option DO en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Option de DO 1 en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Option de DO 2 en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Option de DO 3 en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Option de DO 4 en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Option de DO A en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Option de DO B en cas de perte de connexion</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Réglage de la sortie PWM</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Réglage de la sortie PWM D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Réglage de la sortie PWM D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Réglage 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Réglage 0 : temps de cycle de mouvement</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Réglage 0 : décalage de vitesse</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Compensation du jeu (impulsions)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Plage modulo de position supplémentaire</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1re plage modulo de position supplémentaire</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2e plage modulo de position supplémentaire</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Décalage d'origine supplémentaire</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1er décalage d'origine supplémentaire</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2e décalage d'origine supplémentaire</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Réducteur électronique</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Réducteur : limite de sens du maître</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Réducteur : limite de sens de l'esclave (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Réducteur : taille de la moyenne glissante</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Réducteur : fenêtre d'erreur de poursuite</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Réducteur : délai d'erreur de poursuite</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Sous-code d'erreur</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Came électronique</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Came : décalage du maître</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Came : décalage de l'esclave</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Came : mode de démarrage (sens de départ de l'esclave)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Came : mode d'engagement (maître)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Came : position d'engagement (maître)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Came : sens d'engagement (maître)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Réglage des sorties de mouvement</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Réglage de la sortie de mouvement 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Réglage de la sortie de mouvement 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Réglage de la sortie de mouvement 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Octet 0 d'activation des canaux de capture</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Octet 0 d'état de capture</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Réglage de capture</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Réglage de capture, canal 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Réglage de capture, canal 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Réglage de capture, canal 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Réglage de capture, canal 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Réglage de capture, canal 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Réglage de capture, canal 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Valeur de capture</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Valeur de capture 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Valeur de capture 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Valeur de capture 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Valeur de capture 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Valeur de capture 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Valeur de capture 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Réglage du déclenchement de mouvement</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Réglage du déclenchement de mouvement 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Réglage du déclenchement de mouvement 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Réglage du déclenchement de mouvement 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Réglage du déclenchement de mouvement 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Code d'option en cas de perte de connexion</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Code d'erreur</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Mot de commande</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Mot d'état</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Code d'option de réaction au défaut</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Mode de fonctionnement</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Affichage du mode de fonctionnement</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Consigne de position</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Valeur interne réelle de position</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Position réelle</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Consigne de vitesse</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Vitesse réelle</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Position cible</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Limite de plage de position</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Limite basse de plage de position</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Limite haute de plage de position</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Décalage d'origine</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Limite logicielle de position</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Limite basse de position</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Limite haute de position</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Vitesse de profil maximale</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Vitesse maximale du moteur</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Vitesse de profil</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Accélération de profil</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Décélération de profil</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Décélération d'arrêt rapide</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Résolution du codeur de position</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Incréments du codeur</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Tours moteur</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Rapport de réduction</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Tours de l'arbre moteur</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Constante d'avance</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Avance</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Tours d'arbre</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Méthode de prise d'origine</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Vitesses de prise d'origine</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Vitesse de recherche du contact</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Vitesse de recherche du zéro</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Accélération de prise d'origine</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>À-coup de profil 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Accélération maximale</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Décélération maximale</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Position réelle supplémentaire</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1re position réelle supplémentaire</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2e position réelle supplémentaire</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Résolution du codeur supplémentaire : incréments</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1re résolution du codeur supplémentaire : incréments</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2e résolution du codeur supplémentaire : incréments</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Rapport de réduction supplémentaire : arbre moteur</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1er rapport de réduction supplémentaire : tours de l'arbre moteur</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2e rapport de réduction supplémentaire : tours de l'arbre moteur</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Constante d'avance supplémentaire : avance</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1re constante d'avance supplémentaire : avance</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2e constante d'avance supplémentaire : avance</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Résolution du codeur supplémentaire : tours</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1re résolution du codeur supplémentaire : tours moteur</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2e résolution du codeur supplémentaire : tours moteur</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Rapport de réduction supplémentaire : arbre d'entraînement</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1er rapport de réduction supplémentaire : tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2e rapport de réduction supplémentaire : tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Constante d'avance supplémentaire : arbre d'entraînement</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1re constante d'avance supplémentaire : tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2e constante d'avance supplémentaire : tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Consigne interne de position</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Entrées TOR</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Vitesse cible</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Compteur 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Compteur 0 : valeur</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Compteur 0 : valeur calculée</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Compteur 0 : bit de commande</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Compteur 0 : valeur initiale</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Compteur 0 : mode</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Compteur 0 : mode de calcul</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Compteur 0 : temps d'échantillonnage</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Compteur 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Compteur 1 : valeur</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Compteur 1 : valeur calculée</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Compteur 1 : bit de commande</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Compteur 1 : valeur initiale</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Compteur 1 : mode</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Compteur 1 : mode de calcul</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Compteur 1 : temps d'échantillonnage</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Compteur 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Compteur 2 : valeur</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Compteur 2 : valeur calculée</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Compteur 2 : bit de commande</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Compteur 2 : valeur initiale</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Compteur 2 : mode</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Compteur 2 : mode de calcul</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Compteur 2 : temps d'échantillonnage</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Compteur 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Compteur 3 : valeur</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Compteur 3 : valeur calculée</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Compteur 3 : bit de commande</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Compteur 3 : valeur initiale</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Compteur 3 : mode</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Compteur 3 : mode de calcul</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Compteur 3 : temps d'échantillonnage</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Mode du module</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>Comparer avec le projet hors ligne</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Élément</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>Valeur hors ligne</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Valeur en ligne</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>Lancer la comparaison</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1 : absent hors ligne</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1 : absent en ligne</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>Échec de la connexion. Impossible de se connecter à la cible : %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>Comparaison terminée. La configuration est identique. Cible : %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>Comparaison terminée. La configuration est différente. Cible : %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>Impossible de lire le catalogue des coupleurs '%1' ; aucun modèle de coupleur n'est disponible.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>le code produit '%1' n'est pas un nombre ; la ligne est ignorée.</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>le catalogue des modules ne contient pas de bornier d'E/S intégré (code produit 0xFFFF) ; des modules de substitution sont utilisés.</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>Exporter les variables</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>Mode compteur PU</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>Extension de la taille d'assemblage EIP</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>Le fichier '%1' existe déjà. Voulez-vous le remplacer ?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>Impossible d'écrire le fichier '%1' dans le dossier '%2'</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Aucun fichier n'a été exporté !</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>%1 fichier(s) '%2' exporté(s) avec succès dans le dossier '%3'</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>Rév. min. :</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2) : hors ligne ; l'appareil doit être activé par des commandes spéciales.</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2) : l'extension de la taille d'assemblage EIP est déjà activée.</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Activer l'extension de la taille d'assemblage EIP pour le Kesto.</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Impossible d'activer l'extension de la taille d'assemblage EIP. Cible : %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>Désactiver l'extension de la taille d'assemblage EIP ?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>Impossible de désactiver l'extension de la taille d'assemblage EIP. Cible : %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>Bobine marche/arrêt</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>Emplacement 1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>MARCHE</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>ARRÊT</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>Emplacement 2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>Prise d'origine</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Exécuter</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>Côté positif</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>Côté négatif</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>État :</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Vitesse actuelle :</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>Progression :</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>Sens :</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Vitesse :</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>Accélération :</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>Décélération :</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23 : "La prise d'origine se termine du côté négatif du capteur d'origine."
26 : "La prise d'origine se termine du côté positif du capteur d'origine."</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>Marche par à-coups</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Avant</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Arrière</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>État de la marche par à-coups :</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Vitesse actuelle :</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>Vitesse :</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>Accélération/décélération :</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>Positionnement</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>État :</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>Réponse à la commande :</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>État du contrôle de position :</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>Nombre d'impulsions :</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>Vitesse actuelle :</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>Quantité d'impulsions :</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>Vitesse :</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>Accélération :</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>Décélération :</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Avant</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Arrière</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>Enchaînement</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>Mouvement</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Mode de sortie</translation>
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
            <translation>Mode de mouvement</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>Marche par à-coups</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Positionnement</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Prise d'origine</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>Vitesse de démarrage :</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>Point d'entrée rapide utilisé comme fonction de mouvement</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>Emplacement 1 comme fonction de mouvement</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>Emplacement 2 comme fonction de mouvement</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>Emplacement I, point d'entrée 10 affecté à la fonction d'origine
Emplacement I, point d'entrée 11 affecté à la fonction d'arrêt d'urgence</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>Emplacement II, point d'entrée 10 affecté à la fonction de fin de course gauche
Emplacement II, point d'entrée 11 affecté à la fonction de fin de course droite</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>Sortie PWM</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>Base de temps PWM :</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>PWM emplacement 1</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Suspendre</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>État :</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>Période :</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>Largeur :</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>Nombre d'impulsions :</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>PWM emplacement 2</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Reprendre</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>Échec de la mise à jour de la valeur du projet. Élément non valide : %1. Format hexadécimal de longueur %2 requis</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>Échec de la mise à jour de la valeur du projet. Élément non valide : %1. Format décimal entre -32768~32767 requis</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>Échec de la mise à jour de la valeur du projet. Élément non valide : %1.</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>Le coupleur réseau n'a aucun bit de sortie. Cible : %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>Échec de la connexion. Vérifiez que l'adresse IP et le port sont corrects</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>Écriture des bits de sortie terminée. Cible : %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>Écriture des sorties analogiques terminée. Cible : %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>Ce coupleur réseau n'a aucun module. Cible : %1</translation>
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
            <translation>"%1" n'est pas valide (%2). Saisissez quatre nombres de 0 à 255 séparés par des points.</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>adresse IP</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1 ne peut pas être l'adresse IP d'un coupleur : 0.0.0.0, 255.255.255.255 et les adresses multicast (224.0.0.0 à 239.255.255.255) sont interdites.</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>masque de sous-réseau</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1 n'est pas un masque de sous-réseau valide : ses bits à un doivent être contigus à partir de la gauche (par exemple 255.255.255.0).</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>passerelle</translation>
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
            <translation>Code produit</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>Version du micrologiciel</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>Temps de surveillance de vie</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>Maintenir le bus des modules en cas d'erreur de module</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>Nom d'hôte</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>Mode des entrées 10/11 du bornier I</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>Mode des entrées 10/11 du bornier II</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>Taille d'entrée</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>Taille de sortie</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>Temps de filtrage des entrées TOR</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>Mode de repli des sorties TOR</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>Valeur de repli des sorties TOR</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>Mode de repli des sorties analogiques</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>Valeur de repli des sorties analogiques</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>Code d'erreur</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>Temps de conversion</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>Mode d'entrée</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>Limite haute de la plage d'échelle d'entrée</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>Limite basse de la plage d'échelle d'entrée</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>Taille de la fenêtre du filtre d'entrée (0 = désactivé)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>Mode de sortie</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>Limite haute de la plage d'échelle de sortie</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>Limite basse de la plage d'échelle de sortie</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>Temps de mise à jour de la sortie (0 = désactivé)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>Valeur maximale d'entrée</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>Valeur minimale d'entrée</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>Type de capteur</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>Détection de canal</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>Celsius / Fahrenheit</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>Décalage de température</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>Source de compensation de soudure froide</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>État du canal</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>Entrée TOR</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>Méthode d'entrée d'impulsions</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>Polarité des entrées TOR</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>Fonction DI</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>Fonction de DI 1</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>Fonction de DI 2</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>Fonction de DI 3</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>Fonction de DI 4</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>Fonction de DI A</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>Fonction de DI B</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>Fonction de DI Z</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>Filtre DI</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>Filtre de DI 1</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>Filtre de DI 2</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>Filtre de DI 3</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>Filtre de DI 4</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>Filtre de DI A</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>Filtre de DI B</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>Filtre de DI Z</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>Sortie TOR</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>Octet DO 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>Octet d'état DO 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>Méthode de sortie d'impulsions</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>Polarité des sorties TOR</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>Fonction DO</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>Fonction de DO 1</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>Fonction de DO 2</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>Fonction de DO 3</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>Fonction de DO 4</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>Fonction de DO A</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>Fonction de DO B</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>Option DO en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>Option de DO 1 en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>Option de DO 2 en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>Option de DO 3 en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>Option de DO 4 en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>Option de DO A en cas de perte de connexion</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>Option de DO B en cas de perte de connexion</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>Réglage de la sortie PWM</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>Réglage de la sortie PWM D0</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>Réglage de la sortie PWM D1/PB</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>Réglage 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>Réglage 0 : temps de cycle de mouvement</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>Réglage 0 : décalage de vitesse</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>Compensation du jeu (impulsions)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>Plage modulo de position supplémentaire</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>1re plage modulo de position supplémentaire</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>2e plage modulo de position supplémentaire</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>Décalage d'origine supplémentaire</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>1er décalage d'origine supplémentaire</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>2e décalage d'origine supplémentaire</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>Réducteur électronique</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>Réducteur : limite de sens du maître</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>Réducteur : limite de sens de l'esclave (PU)</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>Réducteur : taille de la moyenne glissante</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>Réducteur : fenêtre d'erreur de poursuite</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>Réducteur : délai d'erreur de poursuite</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>Sous-code d'erreur</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>Came électronique</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>Came : décalage du maître</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>Came : décalage de l'esclave</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>Came : mode de démarrage (sens de départ de l'esclave)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>Came : mode d'engagement (maître)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>Came : position d'engagement (maître)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>Came : sens d'engagement (maître)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>Réglage des sorties de mouvement</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>Réglage de la sortie de mouvement 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>Réglage de la sortie de mouvement 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>Réglage de la sortie de mouvement 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>Octet 0 d'activation des canaux de capture</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>Octet 0 d'état de capture</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>Réglage de capture</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>Réglage de capture, canal 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>Réglage de capture, canal 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>Réglage de capture, canal 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>Réglage de capture, canal 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>Réglage de capture, canal 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>Réglage de capture, canal 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>Valeur de capture</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>Valeur de capture 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>Valeur de capture 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>Valeur de capture 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>Valeur de capture 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>Valeur de capture 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>Valeur de capture 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>Réglage du déclenchement de mouvement</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>Réglage du déclenchement de mouvement 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>Réglage du déclenchement de mouvement 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>Réglage du déclenchement de mouvement 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>Réglage du déclenchement de mouvement 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>Code d'option en cas de perte de connexion</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>Code d'erreur</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>Mot de commande</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>Mot d'état</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>Code d'option de réaction au défaut</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>Mode de fonctionnement</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>Affichage du mode de fonctionnement</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>Consigne de position</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>Valeur interne réelle de position</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>Position réelle</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>Consigne de vitesse</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>Vitesse réelle</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>Position cible</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>Limite de plage de position</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>Limite basse de plage de position</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>Limite haute de plage de position</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>Décalage d'origine</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>Limite logicielle de position</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>Limite basse de position</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>Limite haute de position</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>Vitesse de profil maximale</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>Vitesse maximale du moteur</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>Vitesse de profil</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>Accélération de profil</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>Décélération de profil</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>Décélération d'arrêt rapide</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>Résolution du codeur de position</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>Incréments du codeur</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>Tours moteur</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>Rapport de réduction</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>Tours de l'arbre moteur</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>Tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>Constante d'avance</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>Avance</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>Tours d'arbre</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>Méthode de prise d'origine</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>Vitesses de prise d'origine</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>Vitesse de recherche du contact</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>Vitesse de recherche du zéro</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>Accélération de prise d'origine</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>À-coup de profil 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>Accélération maximale</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>Décélération maximale</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>Position réelle supplémentaire</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>1re position réelle supplémentaire</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>2e position réelle supplémentaire</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>Résolution du codeur supplémentaire : incréments</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>1re résolution du codeur supplémentaire : incréments</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>2e résolution du codeur supplémentaire : incréments</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>Rapport de réduction supplémentaire : arbre moteur</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>1er rapport de réduction supplémentaire : tours de l'arbre moteur</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>2e rapport de réduction supplémentaire : tours de l'arbre moteur</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>Constante d'avance supplémentaire : avance</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>1re constante d'avance supplémentaire : avance</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>2e constante d'avance supplémentaire : avance</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>Résolution du codeur supplémentaire : tours</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>1re résolution du codeur supplémentaire : tours moteur</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>2e résolution du codeur supplémentaire : tours moteur</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>Rapport de réduction supplémentaire : arbre d'entraînement</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>1er rapport de réduction supplémentaire : tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>2e rapport de réduction supplémentaire : tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>Constante d'avance supplémentaire : arbre d'entraînement</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>1re constante d'avance supplémentaire : tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>2e constante d'avance supplémentaire : tours de l'arbre d'entraînement</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>Consigne interne de position</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>Entrées TOR</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>Vitesse cible</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>Compteur 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>Compteur 0 : valeur</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>Compteur 0 : valeur calculée</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>Compteur 0 : bit de commande</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>Compteur 0 : valeur initiale</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>Compteur 0 : mode</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>Compteur 0 : mode de calcul</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>Compteur 0 : temps d'échantillonnage</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>Compteur 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>Compteur 1 : valeur</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>Compteur 1 : valeur calculée</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>Compteur 1 : bit de commande</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>Compteur 1 : valeur initiale</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>Compteur 1 : mode</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>Compteur 1 : mode de calcul</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>Compteur 1 : temps d'échantillonnage</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>Compteur 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>Compteur 2 : valeur</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>Compteur 2 : valeur calculée</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>Compteur 2 : bit de commande</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>Compteur 2 : valeur initiale</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>Compteur 2 : mode</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>Compteur 2 : mode de calcul</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>Compteur 2 : temps d'échantillonnage</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>Compteur 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>Compteur 3 : valeur</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>Compteur 3 : valeur calculée</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>Compteur 3 : bit de commande</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>Compteur 3 : valeur initiale</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>Compteur 3 : mode</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>Compteur 3 : mode de calcul</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>Compteur 3 : temps d'échantillonnage</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>Mode du module</translation>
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
            <translation>0,5 ms (conversion rapide, un seul canal)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Désactivé</translation>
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
            <translation>Fermé</translation>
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
            <translation>Personnalisé</translation>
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
            <translation>Capteur de température intégré</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>Température du canal 0</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>Température du canal 1</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>Température du canal 2</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>Température du canal 3</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>Entrée standard</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>Compteur simple 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>Compteur bidirectionnel 0 : quadrature A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>Compteur bidirectionnel 0 : quadrature A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>Compteur bidirectionnel 0 : quadrature A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>Compteur bidirectionnel 0 : comptage/décomptage</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>Compteur bidirectionnel 0 : impulsion/direction</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>Compteur bidirectionnel 1 : marche/arrêt et remise à zéro</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>Compteur simple 2/3 avec marche/arrêt</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>Compteur simple 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>Compteur bidirectionnel 1 : quadrature A/B 1X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>Compteur bidirectionnel 1 : quadrature A/B 2X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>Compteur bidirectionnel 1 : quadrature A/B 4X</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>Compteur bidirectionnel 1 : comptage/décomptage</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>Compteur bidirectionnel 1 : impulsion/direction</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>Compteur bidirectionnel 0 : marche/arrêt et remise à zéro</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>Compteur simple 0/1 avec marche/arrêt</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Configuration des modules modifiée</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Erreur de communication du bus des modules</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Le nombre de modules dépasse 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Surcharge de l'alimentation des modules</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Dépassement du temps de surveillance de vie</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Module inconnu détecté</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Erreur de paramètre de module</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Erreur des E/S intégrées</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Réinitialisation par le chien de garde</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Erreur de mémoire interne</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Connexion au bus de terrain perdue</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Réservé</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Canal 0 : entrée au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Canal 1 : entrée au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Canal 2 : entrée au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Canal 3 : entrée au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Canal 0 : entrée au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Canal 1 : entrée au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Canal 2 : entrée au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Canal 3 : entrée au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Canal 0 : rupture de fil</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Canal 1 : rupture de fil</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Canal 2 : rupture de fil</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Canal 3 : rupture de fil</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Défaillance de l'alimentation externe 24 V</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Erreur de réglage des paramètres</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Défaillance matérielle</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Erreur de communication interne du module</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Canal 0 : au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Canal 1 : au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Canal 2 : au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Canal 3 : au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Canal 0 : au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Canal 1 : au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Canal 2 : au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Canal 3 : au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Canal 0 : capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Canal 1 : capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Canal 2 : capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Canal 3 : capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Erreur de compensation de soudure froide</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Erreur de table de correspondance</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Dépassement haut de plage</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Dépassement bas de plage</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Désactivé</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>Paramètres de la sortie rapide</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>État de fonctionnement</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>Mode d'initialisation</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>Mode pré-opérationnel</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>Mode opérationnel</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>Réglage des LED</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1 pour entrée 0/entrée 1</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1 pour HSO1/HSO2</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>Mode actuel :</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>Bobine marche/arrêt</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>Sortie PWM</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Mouvement</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>Une sortie rapide est toujours active. Fermer et la laisser active ?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>à la ligne %1</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>la fin du fichier</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>Erreur XML à la ligne %1, colonne %2 : %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>%1 attendu, mais %2 trouvé %3.</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>&lt;%1&gt; à la ligne %2 ne doit pas contenir d'éléments ; trouvé %3 %4.</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>Le groupe de mouvement "%1" à la ligne %2 contient %3 octets ; un groupe de mouvement contient au plus %4 octets.</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>L'objet de mouvement "%1" à la ligne %2 fait %3 octets ; un objet de mouvement fait au plus %4 octets.</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>une valeur par défaut d'un membre</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1 : DefaultValue %2 de &lt;Ref&gt; "%3" à la ligne %4.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>&lt;Ref&gt; "%1" à la ligne %2 fait %3 mots ; un bloc de registres contient au plus %4 mots.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>&lt;Ref&gt; "%1" à la ligne %2 imbrique des groupes sur plus de %3 niveaux.</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1 : Number "%2" de la commande "%3" %4.</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>la balise a un attribut incorrect</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2 doit avoir ID comme premier attribut.</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>Le fichier %1 est introuvable.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>Impossible de lire le fichier %1 : %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Informations d'adresse Modbus</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>Code de fonction de lecture</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>Code de fonction d'écriture</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>Adresse base 0 (hexadécimal)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>Adresse base 0 (décimal)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>Adresse base 1 (hexadécimal)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>Adresse base 1 (décimal)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>Décalage de bit</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>La valeur n'est pas un nombre décimal valide ou sort de la plage %1~%2</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>La longueur doit être inférieure à %1</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>Le texte ne doit pas être vide.</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>La valeur doit être au format hexadécimal.</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>La valeur doit être un nombre à virgule flottante.</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>Sélection des canaux</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>Tout désélectionner</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Version de l'esclave Modbus TCP :</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Canal</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>Initialisation</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>Dans CodeSys, le nombre maximal d'initialisations d'un esclave Modbus est de 20.</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>Choisissez l'emplacement du fichier PLCOpenXML</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>Fichier PLCOpenXML (*.xml);; Tous les fichiers (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1 dépasse la limite de canaux ; le nombre maximal de canaux est de 127</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1 dépasse la limite d'initialisations
 Dans CodeSys, le nombre maximal d'initialisations d'un esclave Modbus est de 20.</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>Fichier exporté</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>Impossible d'écrire le fichier</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>Aucun fichier n'a été exporté !</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>Impossible de lire le catalogue des modules '%1' ; aucun modèle de module n'est disponible.</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>le type %1 n'est pas un type de module (0 à 4) ; la ligne est ignorée.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>le code produit '%1' n'est pas un nombre ; la ligne est ignorée.</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>Le nombre maximal de 16 modules est dépassé.</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>L'alimentation maximale de 10 W est dépassée ; consommation actuelle %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>Adresse MAC :</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>Adresse IP :</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>Masque de sous-réseau :</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>Passerelle :</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>Changer l'adresse IP</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>Échec de la connexion. Impossible de se connecter à la cible : %1 IP : %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>Le changement d'IP ne s'applique qu'à ce projet.</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>Changer l'adresse IP (hors ligne)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP changée en %1, masque de sous-réseau en %2, passerelle en %3. Cible : %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP changée en %1 localement (projet uniquement). Cible : %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>Impossible d'envoyer les nouveaux paramètres IP : aucune carte réseau n'a pu les envoyer. Cible : %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>L'opération a échoué. Le profil du coupleur ne contient pas de paramètre '%1'.</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>L'opération a échoué. %1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>Échec de la mise à jour de la valeur du projet. Raison : %1. Cible : %2, %3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>Avertissement : la valeur valide doit être comprise entre %1~%2. Cible : %3, %4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>Impossible de se connecter au coupleur réseau. Vérifiez que l'adresse IP est correcte. Cible : %1.</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>Échec de l'opération. La version actuelle du micrologiciel de ce coupleur est '%1'. Mettez à jour le micrologiciel du coupleur vers une version supérieure à '1.0.1.0' pour prendre en charge les modules analogiques et de température.</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>Échec de la connexion. Vérifiez que l'adresse IP et le port sont corrects.</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>Module(s) non reconnu(s) détecté(s). Veuillez télécharger une version plus récente de %1.</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>La configuration des modules diffère entre en ligne et hors ligne. Cible : %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>Les configurations hors ligne et en ligne diffèrent. Corrigez les problèmes dans la boîte de dialogue suivante.</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>Échec de l'opération. Le profil du coupleur ne contient pas le paramètre '%1'. Cible : %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>Température</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>Valeur analogique</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>Graphique température/valeur analogique</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>Changer l'IP de l'appareil</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP :</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>Masque de sous-réseau :</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>Passerelle :</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>Commandes spéciales</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>Voulez-vous envoyer la commande "%1" ?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>Impossible d'envoyer la commande "%1". Cible : %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>Commande "%1" envoyée. Cible : %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>Impossible de démarrer la surveillance. %1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>Voulez-vous arrêter la surveillance ?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>Au moins deux coupleurs réseau ont la même adresse IP. Cible : %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>La configuration en ligne diffère de celle du projet. Cible : %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>Échec de la connexion. Cible : %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>La surveillance a démarré.</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>La surveillance est arrêtée.</translation>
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
            <translation>E/S / Modules</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Nom du canal</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>Valeur en ligne</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>Valeur du projet</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>Table d'adresses</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>N° d'emplacement / Modèle</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>N° de canal</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>Mot d'entrée (3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>Bit d'entrée (1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>Mot de sortie (4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>Bit de sortie (0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Correspondance Modbus</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>Informations d'alimentation</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>Consommation totale (5 V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>Consommation totale (24 V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Édition</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>En ligne</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>Outils</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>Changer de langue</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>Barre d'outils</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>Fenêtre du projet</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>Messages du journal</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>Enregistrer sous</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>Exporter les variables</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>Exporter en PLCopenXML</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>Exporter l'EDS EtherNet/IP</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>Coupleur réseau</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>Module</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>Changer l'IP (hors ligne)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>Recherche automatique</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>Comparer avec le projet hors ligne</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>Charger dans l'appareil</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>Tout charger dans l'appareil</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Lire depuis l'appareil</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>Tout lire depuis l'appareil</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>Commandes spéciales</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>Changer l'IP</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>Table de température personnalisée</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>Démarrer la surveillance</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>Surveiller une fois</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>Arrêter la surveillance</translation>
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
            <translation>À propos d'Ondrix...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>Réglage des sorties rapides</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>Chinois simplifié</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>Chinois traditionnel</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Anglais</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Français</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Allemand</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italien</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japonais</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Coréen</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polonais</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russe</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Espagnol</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turc</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>Chargement des paramètres dans l'appareil terminé. Cible : %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>Échec du chargement des paramètres dans l'appareil. Cible : %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>Chargement des paramètres dans l'appareil terminé. Cible : %1 et ses modules</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>Échec du chargement des paramètres dans l'appareil. Cible : %1 et tous ses modules</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>bits/valeurs de sortie</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>paramètres</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>Lecture depuis l'appareil (%1) terminée. Cible : %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>Échec de la lecture depuis l'appareil (%1). Cible : %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>Lecture des paramètres depuis l'appareil terminée. Cible : %1 et ses modules</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>Échec de la lecture des paramètres depuis l'appareil. Cible : %1 et ses modules</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>bits de sortie</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>Surveillance (%1) terminée. Cible : %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>Échec de la surveillance (%1). Cible : %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>Sélectionnez le dossier d'exportation des variables</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>Cible : %1 signale une erreur. Code d'erreur : %2. Message d'erreur : %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>Le projet a été modifié. Voulez-vous l'enregistrer ?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>Un nouveau projet vide a été créé.</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>Sélectionnez le projet Tavrel Ondrix à ouvrir</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Projet Ondrix (*.ondp);; Tous les fichiers (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>Ouverture du projet terminée. Chemin : %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>Échec de l'ouverture du projet. Chemin : %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>Impossible d'ouvrir un fichier de projet créé par la version plus récente %1. Version actuelle : %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>Choisissez l'emplacement du fichier de projet</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Projet Ondrix (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>Échec de l'enregistrement du projet. Chemin : %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>Enregistrement du projet terminé. Chemin : %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>Coupleur réseau ajouté. Cible : %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>Impossible d'ajouter le module "%1". %2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>Voulez-vous vraiment supprimer %1 ?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>Élément supprimé. Cible : %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>Nouveau nom :</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>Le nom ne peut pas être vide.</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Échec de l'analyse de Kesto.xml.</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1 a démarré. Version du produit : %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Effacer le journal</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>Voulez-vous vraiment effacer le journal ?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>Impossible de charger le fichier de traduction '%1'.</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>Quitter l'application ?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>Configuration des modules modifiée</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>Erreur de communication du bus des modules</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>Le nombre de modules dépasse 16</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>Surcharge de l'alimentation des modules</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>Dépassement du temps de surveillance de vie</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>Module inconnu détecté</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>Erreur de paramètre de module</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>Erreur des E/S intégrées</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>Réinitialisation par le chien de garde</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>Erreur de mémoire interne</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>Connexion au bus de terrain perdue</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>Réservé</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>Canal 0 : entrée au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>Canal 1 : entrée au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>Canal 2 : entrée au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>Canal 3 : entrée au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>Canal 0 : entrée au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>Canal 1 : entrée au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>Canal 2 : entrée au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>Canal 3 : entrée au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>Canal 0 : rupture de fil</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>Canal 1 : rupture de fil</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>Canal 2 : rupture de fil</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>Canal 3 : rupture de fil</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>Défaillance de l'alimentation externe 24 V</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>Erreur de réglage des paramètres</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>Défaillance matérielle</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>Erreur de communication interne du module</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>Canal 0 : au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>Canal 1 : au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>Canal 2 : au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>Canal 3 : au-dessus de la plage</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>Canal 0 : au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>Canal 1 : au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>Canal 2 : au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>Canal 3 : au-dessous de la plage</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>Canal 0 : capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>Canal 1 : capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>Canal 2 : capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>Canal 3 : capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>Erreur de compensation de soudure froide</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>Erreur de table de correspondance</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>Dépassement haut de plage</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>Dépassement bas de plage</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>Capteur en circuit ouvert</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Désactivé</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>Table de température</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>Mode :</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>Valeur de température</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>Valeur analogique</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>Exporter le modèle</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>Charger une table de température prédéfinie</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Charger</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; Module analogique</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>Module-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;Module</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>Impossible d'interpréter le nombre décimal %1</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>Lecture réussie, mais aucune table de correspondance n'a été trouvée.</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>Veuillez suivre les instructions ci-dessous :</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. Cliquez sur </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation> pour obtenir le fichier modèle (pt100)</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. Modifiez le fichier modèle</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. Cliquez sur </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation> pour importer le fichier CSV modifié</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. Cliquez sur </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation> pour charger la table dans le module</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>La table de correspondance des températures a été lue.</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>Aucune table de correspondance des températures à charger. Importez ou chargez d'abord une table.</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>La table de correspondance des températures compte %1 points, plus qu'un module ne peut en contenir (%2).</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>La table de correspondance des températures a été chargée dans le module.</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>Sélectionnez le fichier de correspondance analogique/température à ouvrir</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>Table de correspondance des températures importée. Chemin du fichier : %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>Impossible d'importer le fichier. %1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>Table '%1' chargée.</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>Impossible de charger le fichier. %1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>Sélectionnez le fichier de correspondance analogique/température à enregistrer</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>Table de correspondance des températures exportée. Chemin du fichier : %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>Modèle de table de correspondance des températures exporté. Chemin du fichier : %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>Impossible de copier le fichier modèle. Chemin du fichier : %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>Mode non reconnu = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>Erreur à la ligne %1. Chaque ligne doit contenir deux nombres décimaux.</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>Mode introuvable dans le fichier CSV</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>Valeur anormale %1. Les valeurs analogiques doivent être comprises entre %2 et %3</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>Valeurs anormales %1 et %2. Les valeurs de température doivent être croissantes</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>Valeurs anormales %1 et %2. Les valeurs analogiques ne peuvent pas être identiques</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>Valeurs anormales %1 et %2. Les valeurs analogiques doivent être croissantes ou décroissantes</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>Valeurs séparées par des virgules (*.csv);; Tous les fichiers (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>%1 champs alors qu'il en faut %2 ; la ligne est ignorée.</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1, ligne %2 : %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>valeur non valide</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>Le nom contient un caractère qu'un fichier de projet ne peut pas enregistrer (un caractère de contrôle). Veuillez le supprimer.</translation>
        </message>
    </context>
</TS>
