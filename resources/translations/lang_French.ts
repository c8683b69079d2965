<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DownloadGuidePanel</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Enregistrer des vidéos en streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Étape 1&#xa0;: ouvrez un site de streaming et copiez le lien d&apos;une vidéo.</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click &quot;&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;&quot;</source>
        <translation>Étape 2&#xa0;: collez l&apos;URL dans le champ de recherche et cliquez sur «&#xa0;&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;&#xa0;»</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>J&apos;y vais</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Video (%1)</source>
        <translation>Vidéo (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>search</source>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;%1&quot;</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Le fichier a été supprimé&#xa0;!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Supprimer aussi le fichier téléchargé</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>rechercher</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt;&#xa0;&gt;</source>
        <translation>&lt;u&gt;Signaler&lt;/u&gt;&#xa0;&gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversion de la musique</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Fusion de la vidéo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Ouvrir le lien dans le navigateur</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Supprimer toutes les tâches</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Converting music...</source>
        <translation>Conversion de la musique…</translation>
    </message>
    <message>
        <source>Merging video...</source>
        <translation>Fusion de la vidéo…</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>File location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout suspendre</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>Help us decide what comes next</source>
        <translation>Aidez-nous à choisir la suite</translation>
    </message>
    <message>
        <source>What features do you desire the most?</source>
        <translation>Quelles fonctions souhaitez-vous le plus&#xa0;?</translation>
    </message>
    <message>
        <source>Describe the features you would like, or give us feedback (optional).</source>
        <translation>Décrivez les fonctions souhaitées ou donnez-nous votre avis (facultatif).</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Votre e-mail pour une réponse rapide (facultatif).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Multi-Screen</source>
        <translation>Multi-écran</translation>
    </message>
    <message>
        <source>Device Recording</source>
        <translation>Enregistrement d&apos;appareil</translation>
    </message>
    <message>
        <source>Green-Screen</source>
        <translation>Fond vert</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Téléprompteur</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>Sous-titres IA</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Merci pour votre avis.</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Erreur réseau, vérifiez votre connexion</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code: %1</source>
        <translation>Code d’erreur : %1</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Code d’erreur (%1) : %2</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can&apos;t download playlists. Try another app.</source>
        <translation>L&apos;URL collée est celle d&apos;une playlist, que notre app ne peut pas télécharger. Essayez une autre app.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Télécharger l&apos;app</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Ce lien exige une connexion pour télécharger. (L&apos;app ne peut pas le télécharger&#xa0;; pour cette vidéo, utilisez une autre app.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Quelmo or try another app to get the entire playlist.</source>
        <translation>Cette vidéo fait partie d&apos;une playlist. Quelmo ne télécharge que cette vidéo&#xa0;; pour toute la playlist, essayez une autre app.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Ce lien n&apos;est pas pris en charge&#xa0;: le téléchargement est impossible.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si le téléchargement échoue, signalez-nous le problème. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Le rapport sera envoyé à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Décrivez le problème en détail (1 000 caractères max.)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Votre question (facultatif)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Veuillez laisser votre adresse e-mail</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Votre e-mail (obligatoire)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;e-mail ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produit : %1</translation>
    </message>
    <message>
        <source>Os Version: %1</source>
        <translation>Système : %1</translation>
    </message>
    <message>
        <source>ErrorCode: %1</source>
        <translation>Code d’erreur : %1</translation>
    </message>
    <message>
        <source>Url: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format : %1</translation>
    </message>
    <message>
        <source>Quality: %1</source>
        <translation>Qualité : %1</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;élément sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Supprimer aussi le fichier converti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>WindowTableItemwidget</name>
    <message>
        <source>window_table_itemwidget</source>
        <translation>window_table_itemwidget</translation>
    </message>
    <message>
        <source>Window Name</source>
        <translation>Nom de la fenêtre</translation>
    </message>
</context>
<context>
    <name>WindowTablewidget</name>
    <message>
        <source>WindowTablewidget</source>
        <translation>WindowTablewidget</translation>
    </message>
</context>
<context>
    <name>audio_advanced_options</name>
    <message>
        <source>Test</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sans son</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Essai</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Sound Quality</source>
        <translation>Qualité du son</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Amélioration du son</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>audio_extraction_frame</name>
    <message>
        <source>The filename already exists!</source>
        <translation>Ce nom de fichier existe déjà&#xa0;!</translation>
    </message>
</context>
<context>
    <name>audio_extraction_frameClass</name>
    <message>
        <source>Audio Extraction</source>
        <translation>Extraction de l&apos;audio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
</context>
<context>
    <name>audio_source_card</name>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sans son</translation>
    </message>
</context>
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Choisir une zone</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Cliquez, maintenez et faites glisser pour choisir une zone.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Capture copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>choose_empty_tip_widgetClass</name>
    <message>
        <source>choose_empty_tip_widget</source>
        <translation>choose_empty_tip_widget</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>Choose to record one or multiple windows.</source>
        <translation>Choisissez une ou plusieurs fenêtres à enregistrer.</translation>
    </message>
    <message>
        <source>Adjust the selected window‘s proportion by dragging dashed lines in the preview.</source>
        <translation>Ajustez la taille de la fenêtre choisie en faisant glisser les pointillés de l&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>crop_export_optionsClass</name>
    <message>
        <source>Export Options</source>
        <translation>Options d&apos;exportation</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>crop_wait_widgetClass</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>cutdown_animation</name>
    <message>
        <source>Quelmo</source>
        <translation>Quelmo</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widget</name>
    <message>
        <source>Quelmo</source>
        <translation>Quelmo</translation>
    </message>
</context>
<context>
    <name>cutdown_tip_widgetClass</name>
    <message>
        <source>Start/Stop recording</source>
        <translation>Démarrer/arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Suspendre/reprendre l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>device_lists</name>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Default Device</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>dotted_range_box</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Voulez-vous vraiment vider la liste&#xa0;?</translation>
    </message>
</context>
<context>
    <name>download_frameClass</name>
    <message>
        <source>guid</source>
        <translation>guid</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Enregistrer des vidéos en streaming par URL</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Collez le lien de la vidéo ici. (1 URL par ligne, nouvelle ligne avec Entrée.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL non valide, copiez une URL comme&#xa0;:</translation>
    </message>
    <message>
        <source>The download engine yt-dlp is not installed, so nothing can be downloaded. Install the package yt-dlp, then open this page again.</source>
        <translation>Le moteur de téléchargement yt-dlp n’est pas installé : rien ne peut être téléchargé. Installez le paquet yt-dlp, puis rouvrez cette page.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Sites pris en charge</translation>
    </message>
    <message>
        <source>View All&#xa0;&gt;</source>
        <translation>Tout voir&#xa0;&gt;</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Pourquoi l&apos;enregistrement par URL est-il meilleur&#xa0;?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Capturer directement la vidéo en HD</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Effectuer plusieurs enregistrements à la fois</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Plus rapide que les méthodes d&apos;enregistrement classiques</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Comment enregistrer des vidéos en streaming par URL&#xa0;?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy a video link.</source>
        <translation>Ouvrez un site de streaming et copiez le lien d&apos;une vidéo.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and click &quot;REC.&quot;</source>
        <translation>Collez l&apos;URL dans le champ de recherche et cliquez sur «&#xa0;REC.&#xa0;»</translation>
    </message>
    <message>
        <source>Recording begins automatically, no further action required.</source>
        <translation>L&apos;enregistrement démarre tout seul, vous n&apos;avez rien d&apos;autre à faire.</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Pré-enregistrement</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
</context>
<context>
    <name>export_run</name>
    <message>
        <source>The file is being processed, would you like to stop exporting the video?</source>
        <translation>Le fichier est en cours de traitement. Voulez-vous arrêter l&apos;exportation de la vidéo&#xa0;?</translation>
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
        <source>Exported successfully!</source>
        <translation>Exportation réussie&#xa0;!</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>The export failed.</source>
        <translation>L&apos;exportation a échoué.</translation>
    </message>
</context>
<context>
    <name>folder_chooser</name>
    <message>
        <source>choose dir</source>
        <translation>choisir un dossier</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <source>Can you help us translate Quelmo?</source>
        <translation>Pouvez-vous nous aider à traduire Quelmo&#xa0;?</translation>
    </message>
    <message>
        <source>Thank you for your interest in Quelmo. lt has been our goal to make our softwareas accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Merci de votre intérêt pour Quelmo. Notre but est de rendre notre logiciel aussi accessible que possible, pour que ceux qui ne parlent pas anglais puissent aussi l&apos;utiliser.</translation>
    </message>
    <message>
        <source>lt&apos;s an honor to have a community of translators that enjoy helping others tounderstand it. We would be happy to see Quelmo in your language.</source>
        <translation>C&apos;est un honneur d&apos;avoir une communauté de traducteurs qui aiment aider les autres à le comprendre. Nous serions heureux de voir Quelmo dans votre langue.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Comment participer&#xa0;?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Écrivez à notre équipe d&apos;assistance pour recevoir les textes de l&apos;interface.
2. Traduisez-les et renvoyez-les-nous.</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>hotkey_msgboxClass</name>
    <message>
        <source>hotkey_msgbox</source>
        <translation>hotkey_msgbox</translation>
    </message>
</context>
<context>
    <name>keyboard_capture_widgetClass</name>
    <message>
        <source>Keystrokes</source>
        <translation>Frappes au clavier</translation>
    </message>
</context>
<context>
    <name>library_title_bar</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quelmo is already running for this user, in another session or on another computer. Only one can use your recordings and file list at a time: use that one, or quit it first.</source>
        <translation>Quelmo est déjà en cours d&apos;exécution pour cet utilisateur, dans une autre session ou sur un autre ordinateur. Un seul à la fois peut utiliser vos enregistrements et votre liste de fichiers : utilisez celui-là, ou quittez-le d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>mouse_setting</name>
    <message>
        <source>Choose Color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>mouse_settingClass</name>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Show mouse cursor</source>
        <translation>Afficher le curseur</translation>
    </message>
    <message>
        <source>Record mouse area</source>
        <translation>Enregistrer la zone de la souris</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Record mouse clicks</source>
        <translation>Enregistrer les clics</translation>
    </message>
    <message>
        <source>left button:</source>
        <translation>Bouton gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Right button:</source>
        <translation>Bouton droit&#xa0;:</translation>
    </message>
    <message>
        <source>Capture keystrokes</source>
        <translation>Afficher les touches</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Affichage audio</translation>
    </message>
</context>
<context>
    <name>network_errors</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLE NON PRIS EN CHARGE</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>ÉCHEC DE L’INITIALISATION</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>ADRESSE MAL FORMÉE</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NON INTÉGRÉ</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>PROXY INTROUVABLE</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>SERVEUR INTROUVABLE</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>CONNEXION IMPOSSIBLE</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RÉPONSE INATTENDUE DU SERVEUR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCÈS DISTANT REFUSÉ</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ÉCHEC DE L’ACCEPTATION FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RÉPONSE FTP INATTENDUE AU MOT DE PASSE</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>DÉLAI D’ACCEPTATION FTP DÉPASSÉ</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RÉPONSE FTP PASV INATTENDUE</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMAT FTP 227 INATTENDU</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>SERVEUR FTP INTROUVABLE</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLÈME HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>TYPE DE TRANSFERT FTP IMPOSSIBLE À DÉFINIR</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FICHIER INCOMPLET</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FICHIER FTP IMPOSSIBLE À RÉCUPÉRER</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLÈTE 20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERREUR DE COMMANDE SERVEUR</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>ERREUR HTTP REÇUE</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERREUR D’ÉCRITURE</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLÈTE 24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>ÉCHEC DE L’ENVOI</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERREUR DE LECTURE</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MÉMOIRE INSUFFISANTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>DÉLAI DÉPASSÉ</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLÈTE 29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>ÉCHEC DU PORT FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>REPRISE FTP IMPOSSIBLE</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLÈTE 32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERREUR DE PLAGE</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERREUR HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>REPRISE DU TÉLÉCHARGEMENT IMPOSSIBLE</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>FICHIER ILLISIBLE</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LIAISON LDAP IMPOSSIBLE</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>ÉCHEC DE LA RECHERCHE LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLÈTE 40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FONCTION INTROUVABLE</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROMPU PAR LE PROGRAMME</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENT DE FONCTION INCORRECT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLÈTE 44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ÉCHEC DE L’INTERFACE RÉSEAU</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLÈTE 46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROP DE REDIRECTIONS</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPTION INCONNUE</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SYNTAXE D’OPTION TELNET INCORRECTE</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLÈTE 50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLÈTE 51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>AUCUNE RÉPONSE REÇUE</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTEUR SSL INTROUVABLE</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>MOTEUR SSL IMPOSSIBLE À DÉFINIR</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERREUR D’ENVOI</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERREUR DE RÉCEPTION</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLÈTE 57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLÈME DE CERTIFICAT SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>CHIFFREMENT SSL INUTILISABLE</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ÉCHEC DE LA VÉRIFICATION DU SERVEUR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>ENCODAGE DU CONTENU INCORRECT</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>ADRESSE LDAP INCORRECTE</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAILLE DE FICHIER DÉPASSÉE</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL INUTILISABLE</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>RENVOI IMPOSSIBLE</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>ÉCHEC DE L’INITIALISATION DU MOTEUR SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>CONNEXION REFUSÉE</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>FICHIER TFTP INTROUVABLE</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>ACCÈS TFTP REFUSÉ</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISQUE DISTANT PLEIN</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>OPÉRATION TFTP NON VALIDE</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TRANSFERT TFTP INCONNU</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>LE FICHIER DISTANT EXISTE DÉJÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>UTILISATEUR TFTP INCONNU</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>ÉCHEC DE LA CONVERSION</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSION REQUISE</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FICHIER DES AUTORITÉS SSL INCORRECT</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FICHIER DISTANT INTROUVABLE</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERREUR SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>ÉCHEC DE LA FERMETURE SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>CONNEXION NON PRÊTE</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>LISTE DE RÉVOCATION SSL INCORRECTE</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERREUR D’ÉMETTEUR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>ÉCHEC DE FTP PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERREUR DE SÉQUENCE RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERREUR DE SESSION RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTE DE FICHIERS FTP INCORRECTE</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ÉCHEC D’UN FRAGMENT</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>AUCUNE CONNEXION DISPONIBLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CLÉ SSL NE CORRESPOND PAS</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>ÉTAT DU CERTIFICAT SSL NON VALIDE</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERREUR DE FLUX HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>APPEL IMBRIQUÉ NON AUTORISÉ</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERREUR D’AUTHENTIFICATION</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLÈME HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERREUR DE CONNEXION QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>IMPOSSIBLE D’OUVRIR LE FICHIER</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERREUR INTERNE</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERREUR DE TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ADRESSE ILLISIBLE</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>REQUÊTE NON VALIDE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>NON AUTORISÉ (HTTP)</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>ACCÈS INTERDIT (HTTP)</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>FICHIER INTROUVABLE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>MÉTHODE NON AUTORISÉE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>NON ACCEPTABLE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>AUTHENTIFICATION PROXY REQUISE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>PLUS DISPONIBLE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>PRÉCONDITION NON REMPLIE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>ADRESSE TROP LONGUE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>ERREUR INTERNE DU SERVEUR (HTTP)</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>REQUÊTE NON PRISE EN CHARGE PAR LE SERVEUR (HTTP)</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>ERREUR DE PASSERELLE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>SERVICE INDISPONIBLE (HTTP)</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>INCONNU</translation>
    </message>
</context>
<context>
    <name>obs_record_handle</name>
    <message>
        <source>The picture of the recording could not be drawn.</source>
        <translation>L&apos;image de l&apos;enregistrement n&apos;a pas pu être dessinée.</translation>
    </message>
</context>
<context>
    <name>output_device_settingClass</name>
    <message>
        <source>Sound devices</source>
        <translation>Périphériques audio</translation>
    </message>
</context>
<context>
    <name>pin_canvas</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Capture d’écran épinglée</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Extraire l&apos;audio</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <source>Exit program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pause (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Arrêter (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Faire une capture d&apos;écran</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Arrêt auto</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
What was recorded until then has been kept.</source>
        <translation>L&apos;enregistrement a dû s&apos;arrêter&#xa0;: %1
Ce qui a été enregistré jusque-là est conservé.</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
Nothing could be recorded.</source>
        <translation>L&apos;enregistrement a dû s&apos;arrêter&#xa0;: %1
Rien n&apos;a pu être enregistré.</translation>
    </message>
    <message>
        <source>The recording left nothing that plays, so no file was kept.</source>
        <translation>L&apos;enregistrement n&apos;a rien laissé de lisible, aucun fichier n&apos;a donc été conservé.</translation>
    </message>
    <message>
        <source>Control bar</source>
        <translation>Barre de contrôle</translation>
    </message>
</context>
<context>
    <name>record_crop</name>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>File name already exists, please enter again.</source>
        <translation>Ce nom de fichier existe déjà, veuillez en saisir un autre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>record_cropClass</name>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Taille de l&apos;écran</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Afficher le cadre</translation>
    </message>
    <message>
        <source>screen %1</source>
        <translation>Écran %1</translation>
    </message>
</context>
<context>
    <name>record_desktop_frame</name>
    <message>
        <source>The area %1 x %2 at %3, %4 lies on no connected screen. Nothing was recorded.</source>
        <translation>La zone %1 x %2 à %3, %4 ne se trouve sur aucun écran connecté. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Déplacez la caméra dans la zone sélectionnée.</translation>
    </message>
</context>
<context>
    <name>record_file_list</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Voulez-vous vraiment vider la liste&#xa0;?</translation>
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
        <source>This file might have been renamed, moved, or deleted. Do you want to remove it?</source>
        <translation>Ce fichier a peut-être été renommé, déplacé ou supprimé. Voulez-vous le retirer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>record_gmain</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>While recording is ongoing, are you sure to exit the program? Note that recorded files will still be saved even if halted.)</source>
        <translation>Un enregistrement est en cours. Quitter quand même le programme&#xa0;? (Ce qui a été enregistré sera conservé.)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There is currently a recording schedule open, are you sure to start anew recording (if the recording plan time range is within the new recording,the recording plan will be dicarded.</source>
        <translation>Un enregistrement planifié est actif. Démarrer quand même un nouvel enregistrement&#xa0;? (Si la plage planifiée tombe dans le nouvel enregistrement, la planification sera abandonnée.)</translation>
    </message>
    <message>
        <source>Recording the screen and global hot keys need an X11 session. Log out and choose an X11 (Xorg) session to use them.</source>
        <translation>L&apos;enregistrement de l&apos;écran et les raccourcis globaux exigent une session X11. Déconnectez-vous et choisissez une session X11 (Xorg).</translation>
    </message>
    <message>
        <source>Your settings and file list could not be opened. Recordings are still saved to the record folder, but changes will not be remembered.</source>
        <translation>Impossible d&apos;ouvrir vos paramètres et la liste des fichiers. Les enregistrements vont toujours dans le dossier d&apos;enregistrement, mais les modifications ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Another program has locked the file that holds your settings and file list. Quelmo waits a few seconds for it, to save your latest changes.</source>
        <translation>Un autre programme a verrouillé le fichier qui contient vos paramètres et votre liste de fichiers. Quelmo l’attend quelques secondes pour enregistrer vos dernières modifications.</translation>
    </message>
    <message>
        <source>Your latest changes to the settings, the file list or the tasks could not be saved: another program kept the file record.db locked.</source>
        <translation>Vos dernières modifications des paramètres, de la liste de fichiers ou des tâches n’ont pas pu être enregistrées : un autre programme a gardé le fichier record.db verrouillé.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be used: %2.
Recordings are saved in %3 instead.</source>
        <translation>Le dossier d&apos;enregistrement %1 ne peut pas être utilisé : %2.
Les enregistrements sont enregistrés dans %3 à la place.</translation>
    </message>
    <message>
        <source>The recording that was under way when Quelmo last ended left nothing that plays, so no file was kept.</source>
        <translation>L&apos;enregistrement en cours lors de la dernière fermeture de Quelmo n&apos;a rien laissé de lisible, aucun fichier n&apos;a donc été conservé.</translation>
    </message>
    <message>
        <source>Your settings and file list cannot be changed, because the file that holds them is read-only. Recordings are still saved to the record folder, but they will not be listed, and changes will not be remembered.</source>
        <translation>Impossible de modifier vos paramètres et la liste des fichiers, car le fichier qui les contient est en lecture seule. Les enregistrements vont toujours dans le dossier d&apos;enregistrement, mais ils ne seront pas listés et les modifications ne seront pas conservées.</translation>
    </message>
    <message>
        <source>Quelmo cannot lock the folder of its file list, so it cannot tell whether another copy of it uses that folder, in another session or on another computer. Until it can, a recording that a crash cuts short is not added to the file list: its file stays in the record folder.</source>
        <translation>Quelmo ne peut pas verrouiller le dossier de sa liste des fichiers : il ne peut donc pas savoir si une autre copie du programme utilise ce dossier, dans une autre session ou sur un autre ordinateur. Tant que ce n&apos;est pas possible, un enregistrement interrompu par un plantage n&apos;est pas ajouté à la liste des fichiers : son fichier reste dans le dossier d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, désormais %2</translation>
    </message>
    <message>
        <source>These files in Quelmo&apos;s folders were not plain files of yours, but links, pipes, folders or other users&apos; files. Quelmo has moved each aside as it was, without opening it, and goes on without them:
%1</source>
        <translation>Ces fichiers des dossiers de Quelmo n&apos;étaient pas de simples fichiers à vous, mais des liens, des tubes, des dossiers ou des fichiers d&apos;autres utilisateurs. Quelmo a mis chacun de côté tel quel, sans l&apos;ouvrir, et continue sans eux :
%1</translation>
    </message>
</context>
<context>
    <name>record_main_frame</name>
    <message>
        <source>Quelmo</source>
        <translation>Quelmo</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Plus d&apos;outils</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Arrêt auto</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Cette fois seulement</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Quitter l&apos;app</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Task Scheduler</source>
        <translation>Planificateur de tâches</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Not available in this installation.</source>
        <translation>Non disponible dans cette installation.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Changer l&apos;emplacement</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Téléprompteur</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>Sous-titres IA</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Hotkey is registered by other applications:</source>
        <translation>Raccourci utilisé par une autre application&#xa0;:</translation>
    </message>
    <message>
        <source>Do you want to change the hotkey now?</source>
        <translation>Voulez-vous changer le raccourci maintenant&#xa0;?</translation>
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
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>record_mdk_player</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>record_mdk_playerClass</name>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>Ce fichier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
</context>
<context>
    <name>record_music_frameClass</name>
    <message>
        <source>record_music_frame</source>
        <translation>record_music_frame</translation>
    </message>
</context>
<context>
    <name>record_session</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>Format de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Fréquence d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>Fréquence d&apos;échantillonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>Show countdown before recording </source>
        <translation>Compte à rebours avant l&apos;enregistrement </translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Beep on start recording</source>
        <translation>Bip au début de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Hide desktop icons when recording</source>
        <translation>Masquer les icônes du bureau pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Auto hide the taskbar when recording</source>
        <translation>Masquer la barre des tâches pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Hide main interface when you take screenshot</source>
        <translation>Masquer la fenêtre principale lors d&apos;une capture</translation>
    </message>
    <message>
        <source>Auto open preview window and library interface when end
recording</source>
        <extracomment>Line breaks are free: a check box does not wrap its text, and the English needs one break to fit the page.</extracomment>
        <translation>Ouvrir l&apos;aperçu et la bibliothèque à la fin de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Enable hardware acceleration</source>
        <translation>Activer l&apos;accélération matérielle</translation>
    </message>
    <message>
        <source>Start/Stop recording:</source>
        <translation>Début/fin d&apos;enregistrement&#xa0;:</translation>
    </message>
    <message>
        <source>Hotkey is registered</source>
        <translation>Raccourci déjà utilisé</translation>
    </message>
    <message>
        <source>Pause/Resume recording:</source>
        <translation>Pause/reprise&#xa0;:</translation>
    </message>
    <message>
        <source>Screen capture:</source>
        <translation>Capture d&apos;écran&#xa0;:</translation>
    </message>
    <message>
        <source>Open/Close webcam:</source>
        <translation>Webcam activée/désactivée&#xa0;:</translation>
    </message>
    <message>
        <source>Enable/Disable drawing:</source>
        <translation>Activer/désactiver le dessin&#xa0;:</translation>
    </message>
    <message>
        <source>Open/Close spotlight:</source>
        <translation>Projecteur activé/désactivé&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Auto open the program on computer startup</source>
        <translation>Lancer le programme au démarrage de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Main panel</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Changer l&apos;emplacement</translation>
    </message>
    <message>
        <source>Tweak your shortcuts via keyboard and they&apos;ll be autosaved.</source>
        <translation>Modifiez vos raccourcis au clavier&#xa0;; ils sont enregistrés automatiquement.</translation>
    </message>
    <message>
        <source>If your device lacks hardware acceleration support,
this option won&apos;t be available.</source>
        <translation>Sans accélération matérielle sur votre appareil,
cette option n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Monitor doesn&apos;t meet the chosen resolution. Select a different quality instead.</source>
        <translation>L&apos;écran n&apos;atteint pas la résolution choisie. Choisissez une autre qualité.</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Son du système</translation>
    </message>
</context>
<context>
    <name>record_start</name>
    <message>
        <source>The screen that was chosen (%1 x %2 at %3, %4) is no longer connected. Nothing was recorded.</source>
        <translation>L’écran choisi (%1 x %2 à %3, %4) n’est plus connecté. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>The recording could not be started. Please check your devices and the recording folder, and try again.</source>
        <translation>L&apos;enregistrement n&apos;a pas pu démarrer. Vérifiez vos appareils et le dossier d&apos;enregistrement, puis réessayez.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>record_task_barClass</name>
    <message>
        <source>Auto Stop</source>
        <translation>Arrêt auto</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Cette fois seulement</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Enregistrement terminé</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Quitter l&apos;app</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>record_task_item</name>
    <message>
        <source>Task %1</source>
        <translation>Tâche %1</translation>
    </message>
</context>
<context>
    <name>record_task_item_widget</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thur</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
</context>
<context>
    <name>record_task_item_widgetClass</name>
    <message>
        <source>record_task_item_widget</source>
        <translation>record_task_item_widget</translation>
    </message>
    <message>
        <source>Task 1</source>
        <translation>Task 1</translation>
    </message>
    <message>
        <source>2023-10-23 13:41:02 </source>
        <translation>2023-10-23 13:41:02 </translation>
    </message>
    <message>
        <source>00:03:00</source>
        <translation>00:03:00</translation>
    </message>
</context>
<context>
    <name>record_task_list</name>
    <message>
        <source>Are you sure you want to delete the task?</source>
        <translation>Voulez-vous vraiment supprimer la tâche&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>record_task_listClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Planificateur de tâches</translation>
    </message>
    <message>
        <source>click &quot;</source>
        <translation>Cliquez sur «&#xa0;</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&quot; to create a new task.</source>
        <translation>&#xa0;» pour créer une nouvelle tâche.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nouvelle tâche</translation>
    </message>
</context>
<context>
    <name>record_task_logic</name>
    <message>
        <source>The area of the scheduled task &quot;%1&quot; (%2 x %3 at %4, %5) lies on no connected screen. Nothing was recorded.</source>
        <translation>La zone de la tâche planifiée « %1 » (%2 x %3 à %4, %5) ne se trouve sur aucun écran connecté. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>L&apos;écran est indisponible ou réduit. Continuer l&apos;enregistrement&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>The custom area (%1 x %2 at %3, %4) lies on no connected screen. Please choose the area again.</source>
        <translation>La zone personnalisée (%1 x %2 à %3, %4) ne se trouve sur aucun écran connecté. Veuillez choisir la zone à nouveau.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please try again.</source>
        <translation>La tâche n&apos;a pas pu être enregistrée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The start time cannot be less than the current time.</source>
        <translation>L&apos;heure de début ne peut pas être antérieure à l&apos;heure actuelle.</translation>
    </message>
    <message>
        <source>This task overlaps with other tasks in time. Please reset.</source>
        <translation>Cette tâche chevauche d&apos;autres tâches. Veuillez la reprogrammer.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>L&apos;enregistrement doit durer au moins 2 secondes.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Seules les tâches de moins de 24 heures peuvent être enregistrées.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Personnalisé (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sans son</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Planificateur de tâches</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>task1</source>
        <translation>task1</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Réglages de l&apos;heure</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thur</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Terminer la tâche</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Paramètres d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Zone d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>1280 × 720</source>
        <translation>1280 × 720</translation>
    </message>
    <message>
        <source>854 × 480</source>
        <translation>854 × 480</translation>
    </message>
    <message>
        <source>640 × 480</source>
        <translation>640 × 480</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>record_titlebar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Countdown Timer for Recording Task</source>
        <translation>Compte à rebours de la tâche d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Sans webcam</translation>
    </message>
</context>
<context>
    <name>record_webcam_boxClass</name>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
</context>
<context>
    <name>record_webcam_frame</name>
    <message>
        <source>Webcam:</source>
        <translation>Webcam&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Son du système&#xa0;:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Micro&#xa0;:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Changer l&apos;emplacement</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Sans webcam</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Sans résolution</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Sans microphone</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Sans haut-parleur</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sans son</translation>
    </message>
    <message>
        <source>There is no camera, so there is nothing to record. Connect one and open this window again.</source>
        <translation>Aucune caméra n&apos;est présente, il n&apos;y a donc rien à enregistrer. Branchez-en une et rouvrez cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>record_window_box</name>
    <message>
        <source>Select Window</source>
        <translation>Choisir la fenêtre</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Choisir la fenêtre</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on &quot;Select Window&quot; to lock your desired window.</source>
        <translation>Ouvrez la fenêtre à enregistrer et cliquez 
sur «&#xa0;Choisir la fenêtre&#xa0;» pour la sélectionner.</translation>
    </message>
</context>
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Choisir la fenêtre</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>La fenêtre choisie a été fermée. Continuer en enregistrant tout l&apos;écran&#xa0;?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>recorded_monitor</name>
    <message>
        <source>The screen being recorded (%1 x %2 at %3, %4) was disconnected or changed. The recording has stopped, and what was recorded until then is kept.</source>
        <translation>L’écran enregistré (%1 x %2 à %3, %4) a été déconnecté ou modifié. L’enregistrement s’est arrêté ; ce qui a été enregistré jusque-là est conservé.</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <source>Select </source>
        <translation>Choisir </translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>Line and color</source>
        <translation>Trait et couleur</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Curseur</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>White board</source>
        <translation>Tableau blanc</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>Drawing tools</source>
        <translation>Outils de dessin</translation>
    </message>
</context>
<context>
    <name>sort_list_widgetClass</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
</context>
<context>
    <name>source_popup_menuClass</name>
    <message>
        <source>Bring to front</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Resize to fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposer</translation>
    </message>
</context>
<context>
    <name>spotlight_setttingClass</name>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>Text and color</source>
        <translation>Texte et couleur</translation>
    </message>
</context>
<context>
    <name>titlebar</name>
    <message>
        <source>Quelmo</source>
        <translation>Quelmo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>window_preview_main_frame</name>
    <message>
        <source>Quelmo</source>
        <translation>Quelmo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Canvas size</source>
        <translation>Taille du canevas</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Une seule</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Plusieurs</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
</TS>
