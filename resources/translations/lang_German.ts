<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DownloadGuidePanel</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Streaming-Videos aufnehmen</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Schritt 1: Öffnen Sie eine Streaming-Seite und kopieren Sie einen Videolink.</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click &quot;&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;&quot;</source>
        <translation>Schritt 2: Fügen Sie die URL in das Suchfeld ein und klicken Sie auf „&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;“</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Los</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Speicherort öffnen</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Video (%1)</source>
        <translation>Video (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;%1&quot;</source>
        <translation>Keine Treffer für „%1“</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Die Datei wurde gelöscht!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Auch die heruntergeladene Datei löschen</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt;&#xa0;&gt;</source>
        <translation>&lt;u&gt;Melden&lt;/u&gt;&#xa0;&gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Musik wird konvertiert</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Video wird zusammengeführt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Download beenden</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Link im Browser öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Alle Aufgaben löschen</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>Converting music...</source>
        <translation>Musik wird konvertiert&#xa0;…</translation>
    </message>
    <message>
        <source>Merging video...</source>
        <translation>Video wird zusammengeführt&#xa0;…</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Möchten Sie die Liste wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>File location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle anhalten</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>Help us decide what comes next</source>
        <translation>Entscheiden Sie mit, was als Nächstes kommt</translation>
    </message>
    <message>
        <source>What features do you desire the most?</source>
        <translation>Welche Funktionen wünschen Sie sich am meisten?</translation>
    </message>
    <message>
        <source>Describe the features you would like, or give us feedback (optional).</source>
        <translation>Beschreiben Sie gewünschte Funktionen oder geben Sie uns Feedback (optional).</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Ihre E-Mail für eine schnelle Antwort (optional).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Multi-Screen</source>
        <translation>Mehrere Bildschirme</translation>
    </message>
    <message>
        <source>Device Recording</source>
        <translation>Geräteaufnahme</translation>
    </message>
    <message>
        <source>Green-Screen</source>
        <translation>Greenscreen</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Teleprompter</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>KI-Untertitel</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Danke für Ihr Feedback.</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Netzwerkfehler, bitte prüfen Sie Ihre Verbindung</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Fehlercode (%1): %2</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can&apos;t download playlists. Try another app.</source>
        <translation>Die eingefügte URL gehört zu einer Playlist. Playlists können nicht heruntergeladen werden. Versuchen Sie eine andere App.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>App herunterladen</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Für diesen Link ist eine Anmeldung nötig. (Die App kann ihn nicht herunterladen; verwenden Sie dafür bitte eine andere App.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Quelmo or try another app to get the entire playlist.</source>
        <translation>Dieses Video gehört zu einer Playlist. Quelmo lädt nur dieses Video; für die ganze Playlist verwenden Sie eine andere App.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Dieser Link wird nicht unterstützt; ein Download ist nicht möglich.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Wenn der Download fehlschlägt, melden Sie uns bitte das Problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Der Bericht wird an den Support gesendet</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Beschreiben Sie das Problem genau (max. 1.000 Zeichen)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Ihre Frage (optional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Bitte hinterlassen Sie Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Ihre E-Mail (erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>Die E-Mail darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produkt: %1</translation>
    </message>
    <message>
        <source>Os Version: %1</source>
        <translation>Betriebssystem: %1</translation>
    </message>
    <message>
        <source>ErrorCode: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Url: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Quality: %1</source>
        <translation>Qualität: %1</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Den ausgewählten Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Auch die konvertierte Datei löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Fenstername</translation>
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
        <translation>Test</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Ohne Ton</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Sound Quality</source>
        <translation>Tonqualität</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Klangverbesserung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Der Dateiname existiert bereits!</translation>
    </message>
</context>
<context>
    <name>audio_extraction_frameClass</name>
    <message>
        <source>Audio Extraction</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extrahieren</translation>
    </message>
</context>
<context>
    <name>audio_source_card</name>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Ohne Ton</translation>
    </message>
</context>
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Klicken, halten und ziehen Sie, um einen Bereich zu wählen.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Screenshot in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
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
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Choose to record one or multiple windows.</source>
        <translation>Wählen Sie ein oder mehrere Fenster zur Aufnahme.</translation>
    </message>
    <message>
        <source>Adjust the selected window‘s proportion by dragging dashed lines in the preview.</source>
        <translation>Passen Sie die Größe des gewählten Fensters an, indem Sie die gestrichelten Linien in der Vorschau ziehen.</translation>
    </message>
</context>
<context>
    <name>crop_export_optionsClass</name>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>crop_wait_widgetClass</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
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
        <translation>Aufnahme starten/stoppen</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Aufnahme anhalten/fortsetzen</translation>
    </message>
</context>
<context>
    <name>device_lists</name>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Default Device</source>
        <translation>Standardgerät</translation>
    </message>
</context>
<context>
    <name>dotted_range_box</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Möchten Sie die Liste wirklich leeren?</translation>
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
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Streaming-Videos per URL aufnehmen</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Videolink hier einfügen. (1 URL pro Zeile, neue Zeile mit der Eingabetaste.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Ungültige URL, kopieren Sie eine URL wie:</translation>
    </message>
    <message>
        <source>The download engine yt-dlp is not installed, so nothing can be downloaded. Install the package yt-dlp, then open this page again.</source>
        <translation>Die Download-Engine yt-dlp ist nicht installiert, daher kann nichts heruntergeladen werden. Installieren Sie das Paket yt-dlp und öffnen Sie diese Seite dann erneut.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Unterstützte Seiten</translation>
    </message>
    <message>
        <source>View All&#xa0;&gt;</source>
        <translation>Alle anzeigen&#xa0;&gt;</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Warum ist die Aufnahme per URL besser?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Videos direkt in HD aufnehmen</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Mehrere Aufnahmen gleichzeitig ausführen</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Schneller als übliche Aufnahmemethoden</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Wie nehme ich Streaming-Videos per URL auf?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy a video link.</source>
        <translation>Öffnen Sie eine Streaming-Seite und kopieren Sie einen Videolink.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and click &quot;REC.&quot;</source>
        <translation>Fügen Sie die URL in das Suchfeld ein und klicken Sie auf „REC.“</translation>
    </message>
    <message>
        <source>Recording begins automatically, no further action required.</source>
        <translation>Die Aufnahme beginnt automatisch, Sie müssen nichts weiter tun.</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Vorab-Aufnahme</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Aufgenommen</translation>
    </message>
</context>
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>export_run</name>
    <message>
        <source>The file is being processed, would you like to stop exporting the video?</source>
        <translation>Die Datei wird verarbeitet. Möchten Sie den Export des Videos abbrechen?</translation>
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
        <source>Exported successfully!</source>
        <translation>Erfolgreich exportiert!</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>The export failed.</source>
        <translation>Der Export ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>folder_chooser</name>
    <message>
        <source>choose dir</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <source>Can you help us translate Quelmo?</source>
        <translation>Helfen Sie uns, Quelmo zu übersetzen?</translation>
    </message>
    <message>
        <source>Thank you for your interest in Quelmo. lt has been our goal to make our softwareas accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Danke für Ihr Interesse an Quelmo. Unser Ziel ist es, unsere Software so zugänglich wie möglich zu machen, damit auch Menschen ohne Englischkenntnisse sie nutzen können.</translation>
    </message>
    <message>
        <source>lt&apos;s an honor to have a community of translators that enjoy helping others tounderstand it. We would be happy to see Quelmo in your language.</source>
        <translation>Wir freuen uns über eine Gemeinschaft von Übersetzern, die anderen gern helfen, die Software zu verstehen. Wir würden Quelmo gern in Ihrer Sprache sehen.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Wie können Sie mitmachen?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Schreiben Sie unserem Support und fordern Sie die Texte der Oberfläche an.
2. Übersetzen Sie sie und senden Sie sie an uns zurück.</translation>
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
        <translation>Tastenanschläge</translation>
    </message>
</context>
<context>
    <name>library_title_bar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quelmo is already running for this user, in another session or on another computer. Only one can use your recordings and file list at a time: use that one, or quit it first.</source>
        <translation>Quelmo läuft für diesen Benutzer bereits, in einer anderen Sitzung oder auf einem anderen Computer. Nur eines kann Ihre Aufnahmen und Ihre Dateiliste zugleich nutzen: Verwenden Sie jenes, oder beenden Sie es zuerst.</translation>
    </message>
</context>
<context>
    <name>mouse_setting</name>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>mouse_settingClass</name>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Show mouse cursor</source>
        <translation>Mauszeiger zeigen</translation>
    </message>
    <message>
        <source>Record mouse area</source>
        <translation>Mausbereich aufnehmen</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Record mouse clicks</source>
        <translation>Mausklicks aufnehmen</translation>
    </message>
    <message>
        <source>left button:</source>
        <translation>Linke Taste:</translation>
    </message>
    <message>
        <source>Right button:</source>
        <translation>Rechte Taste:</translation>
    </message>
    <message>
        <source>Capture keystrokes</source>
        <translation>Tastenanschläge zeigen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Audioanzeige</translation>
    </message>
</context>
<context>
    <name>network_errors</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOKOLL NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INITIALISIERUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>ADRESSE FEHLERHAFT</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NICHT EINGEBAUT</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>PROXY NICHT AUFLÖSBAR</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>SERVER NICHT AUFLÖSBAR</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>VERBINDUNG NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>UNERWARTETE SERVERANTWORT</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ZUGRIFF AUF DEN SERVER VERWEIGERT</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP-ANNAHME FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>UNERWARTETE FTP-ANTWORT AUF DAS PASSWORT</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>ZEITÜBERSCHREITUNG BEI DER FTP-ANNAHME</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>UNERWARTETE FTP-PASV-ANTWORT</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>UNERWARTETES FTP-227-FORMAT</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP-SERVER NICHT ERMITTELBAR</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP2-PROBLEM</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP-ÜBERTRAGUNGSART NICHT EINSTELLBAR</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>UNVOLLSTÄNDIGE DATEI</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP-DATEI NICHT ABRUFBAR</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>VERALTET 20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>FEHLER BEI EINEM SERVERBEFEHL</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP-FEHLER ERHALTEN</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>SCHREIBFEHLER</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>VERALTET 24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>HOCHLADEN FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>LESEFEHLER</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>NICHT GENUG SPEICHER</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>ZEITÜBERSCHREITUNG</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>VERALTET 29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP-PORT FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP-FORTSETZUNG NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>VERALTET 32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BEREICHSFEHLER</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP-POST-FEHLER</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL-VERBINDUNGSFEHLER</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>FORTSETZEN DES DOWNLOADS FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>DATEI NICHT LESBAR</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP-ANMELDUNG NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP-SUCHE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>VERALTET 40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNKTION NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>VOM PROGRAMM ABGEBROCHEN</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>UNGÜLTIGES FUNKTIONSARGUMENT</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>VERALTET 44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>NETZWERKSCHNITTSTELLE FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>VERALTET 46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZU VIELE WEITERLEITUNGEN</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>UNBEKANNTE OPTION</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>TELNET-OPTIONSSYNTAX FEHLERHAFT</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>VERALTET 50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>VERALTET 51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>KEINE ANTWORT ERHALTEN</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL-MODUL NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL-MODUL NICHT EINSTELLBAR</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>SENDEFEHLER</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>EMPFANGSFEHLER</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>VERALTET 57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEM MIT DEM SSL-ZERTIFIKAT</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL-VERSCHLÜSSELUNG NICHT NUTZBAR</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ÜBERPRÜFUNG DES SERVERS FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>UNGÜLTIGE INHALTSKODIERUNG</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>UNGÜLTIGE LDAP-ADRESSE</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>DATEIGRÖSSE ÜBERSCHRITTEN</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL NICHT NUTZBAR</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>ERNEUTES SENDEN NICHT MÖGLICH</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL-MODUL NICHT INITIALISIERBAR</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ANMELDUNG VERWEIGERT</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP-DATEI NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP-ZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DATENTRÄGER DES SERVERS VOLL</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>UNGÜLTIGE TFTP-OPERATION</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>UNBEKANNTE TFTP-ÜBERTRAGUNG</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>DATEI AUF DEM SERVER VORHANDEN</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP-BENUTZER UNBEKANNT</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>UMWANDLUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>UMWANDLUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>DATEI DER SSL-ZERTIFIZIERUNGSSTELLEN FEHLERHAFT</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>DATEI AUF DEM SERVER NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH-FEHLER</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>BEENDEN DER SSL-VERBINDUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>VERBINDUNG NICHT BEREIT</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL-SPERRLISTE FEHLERHAFT</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>FEHLER BEIM SSL-AUSSTELLER</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP-PRET FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP-FOLGEFEHLER</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP-SITZUNGSFEHLER</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP-DATEILISTE FEHLERHAFT</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>TEILSTÜCK FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>KEINE VERBINDUNG VERFÜGBAR</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL-SCHLÜSSEL STIMMT NICHT ÜBEREIN</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>UNGÜLTIGER SSL-ZERTIFIKATSSTATUS</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP2-DATENSTROMFEHLER</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>UNZULÄSSIGER VERSCHACHTELTER AUFRUF</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>AUTHENTIFIZIERUNGSFEHLER</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP3-PROBLEM</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC-VERBINDUNGSFEHLER</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>DATEI NICHT ZU ÖFFNEN</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>INTERNER FEHLER</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>DOWNLOADFEHLER</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>ADRESSE NICHT LESBAR</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>UNGÜLTIGE ANFRAGE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>NICHT ANGEMELDET (HTTP)</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>ZUGRIFF VERBOTEN (HTTP)</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>DATEI NICHT GEFUNDEN (HTTP)</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>METHODE NICHT ERLAUBT (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>NICHT ANNEHMBAR (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>PROXY-ANMELDUNG ERFORDERLICH (HTTP)</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>NICHT MEHR VERFÜGBAR (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>VORBEDINGUNG NICHT ERFÜLLT (HTTP)</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>ADRESSE ZU LANG (HTTP)</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>INTERNER SERVERFEHLER (HTTP)</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>ANFRAGE VOM SERVER NICHT UNTERSTÜTZT (HTTP)</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>GATEWAY-FEHLER (HTTP)</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>DIENST NICHT VERFÜGBAR (HTTP)</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>UNBEKANNT</translation>
    </message>
</context>
<context>
    <name>obs_record_handle</name>
    <message>
        <source>The picture of the recording could not be drawn.</source>
        <translation>Das Bild der Aufnahme konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>output_device_settingClass</name>
    <message>
        <source>Sound devices</source>
        <translation>Audiogeräte</translation>
    </message>
</context>
<context>
    <name>pin_canvas</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Angehefteter Screenshot</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Stopp (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Screenshot aufnehmen</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Autostopp</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Beschriften</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
What was recorded until then has been kept.</source>
        <translation>Die Aufnahme musste anhalten: %1
Das bis dahin Aufgenommene wurde gespeichert.</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
Nothing could be recorded.</source>
        <translation>Die Aufnahme musste anhalten: %1
Es konnte nichts aufgenommen werden.</translation>
    </message>
    <message>
        <source>The recording left nothing that plays, so no file was kept.</source>
        <translation>Die Aufnahme hat nichts Abspielbares hinterlassen, daher wurde keine Datei behalten.</translation>
    </message>
    <message>
        <source>Control bar</source>
        <translation>Steuerleiste</translation>
    </message>
</context>
<context>
    <name>record_crop</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>File name already exists, please enter again.</source>
        <translation>Der Dateiname existiert bereits, bitte geben Sie einen anderen ein.</translation>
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
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Rahmen anzeigen</translation>
    </message>
    <message>
        <source>screen %1</source>
        <translation>Monitor %1</translation>
    </message>
</context>
<context>
    <name>record_desktop_frame</name>
    <message>
        <source>The area %1 x %2 at %3, %4 lies on no connected screen. Nothing was recorded.</source>
        <translation>Der Bereich %1 x %2 bei %3, %4 liegt auf keinem angeschlossenen Bildschirm. Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Verschieben Sie die Kamera in den gewählten Bereich.</translation>
    </message>
</context>
<context>
    <name>record_file_list</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Möchten Sie die Liste wirklich leeren?</translation>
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
        <source>This file might have been renamed, moved, or deleted. Do you want to remove it?</source>
        <translation>Die Datei wurde vielleicht umbenannt, verschoben oder gelöscht. Möchten Sie sie entfernen?</translation>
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
        <translation>Eine Aufnahme läuft. Programm wirklich beenden? (Das bisher Aufgenommene wird trotzdem gespeichert.)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There is currently a recording schedule open, are you sure to start anew recording (if the recording plan time range is within the new recording,the recording plan will be dicarded.</source>
        <translation>Eine geplante Aufnahme ist aktiv. Trotzdem eine neue Aufnahme starten? (Liegt der geplante Zeitraum in der neuen Aufnahme, wird die geplante Aufnahme verworfen.)</translation>
    </message>
    <message>
        <source>Recording the screen and global hot keys need an X11 session. Log out and choose an X11 (Xorg) session to use them.</source>
        <translation>Bildschirmaufnahme und globale Tastenkürzel brauchen eine X11-Sitzung. Melden Sie sich ab und wählen Sie eine X11-Sitzung (Xorg).</translation>
    </message>
    <message>
        <source>Your settings and file list could not be opened. Recordings are still saved to the record folder, but changes will not be remembered.</source>
        <translation>Einstellungen und Dateiliste konnten nicht geöffnet werden. Aufnahmen werden weiter im Aufnahmeordner gespeichert, Änderungen aber nicht gemerkt.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster zeigen</translation>
    </message>
    <message>
        <source>Another program has locked the file that holds your settings and file list. Quelmo waits a few seconds for it, to save your latest changes.</source>
        <translation>Ein anderes Programm hat die Datei mit Ihren Einstellungen und Ihrer Dateiliste gesperrt. Quelmo wartet einige Sekunden darauf, um Ihre letzten Änderungen zu speichern.</translation>
    </message>
    <message>
        <source>Your latest changes to the settings, the file list or the tasks could not be saved: another program kept the file record.db locked.</source>
        <translation>Ihre letzten Änderungen an den Einstellungen, der Dateiliste oder den Aufgaben konnten nicht gespeichert werden: Ein anderes Programm hielt die Datei record.db gesperrt.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be used: %2.
Recordings are saved in %3 instead.</source>
        <translation>Der Aufnahmeordner %1 kann nicht verwendet werden: %2.
Aufnahmen werden stattdessen in %3 gespeichert.</translation>
    </message>
    <message>
        <source>The recording that was under way when Quelmo last ended left nothing that plays, so no file was kept.</source>
        <translation>Die Aufnahme, die lief, als Quelmo zuletzt beendet wurde, hat nichts Abspielbares hinterlassen, daher wurde keine Datei behalten.</translation>
    </message>
    <message>
        <source>Your settings and file list cannot be changed, because the file that holds them is read-only. Recordings are still saved to the record folder, but they will not be listed, and changes will not be remembered.</source>
        <translation>Einstellungen und Dateiliste können nicht geändert werden, da die Datei, die sie enthält, schreibgeschützt ist. Aufnahmen werden weiter im Aufnahmeordner gespeichert, aber nicht aufgelistet, und Änderungen werden nicht gemerkt.</translation>
    </message>
    <message>
        <source>Quelmo cannot lock the folder of its file list, so it cannot tell whether another copy of it uses that folder, in another session or on another computer. Until it can, a recording that a crash cuts short is not added to the file list: its file stays in the record folder.</source>
        <translation>Quelmo kann den Ordner seiner Dateiliste nicht sperren und daher nicht erkennen, ob eine andere Kopie des Programms diesen Ordner verwendet, in einer anderen Sitzung oder auf einem anderen Computer. Solange das nicht möglich ist, wird eine Aufnahme, die ein Absturz abbricht, nicht in die Dateiliste aufgenommen: Ihre Datei bleibt im Aufnahmeordner.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, jetzt %2</translation>
    </message>
    <message>
        <source>These files in Quelmo&apos;s folders were not plain files of yours, but links, pipes, folders or other users&apos; files. Quelmo has moved each aside as it was, without opening it, and goes on without them:
%1</source>
        <translation>Diese Dateien in den Ordnern von Quelmo waren keine gewöhnlichen Dateien von Ihnen, sondern Verknüpfungen, Pipes, Ordner oder Dateien anderer Benutzer. Quelmo hat jede ungeöffnet und unverändert beiseitegelegt und macht ohne sie weiter:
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
        <translation>Weitere Tools</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Autostopp</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Nur dieses Mal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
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
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>App beenden</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Task Scheduler</source>
        <translation>Aufgabenplaner</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Not available in this installation.</source>
        <translation>In dieser Installation nicht verfügbar.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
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
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Teleprompter</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>KI-Untertitel</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Hotkey is registered by other applications:</source>
        <translation>Tastenkürzel wird von einer anderen Anwendung belegt:</translation>
    </message>
    <message>
        <source>Do you want to change the hotkey now?</source>
        <translation>Möchten Sie das Tastenkürzel jetzt ändern?</translation>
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
        <source>Help Center</source>
        <translation>Hilfe-Center</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>record_mdk_player</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
        <translation>Diese Datei kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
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
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Show countdown before recording </source>
        <translation>Countdown vor der Aufnahme </translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Beep on start recording</source>
        <translation>Signalton bei Aufnahmestart</translation>
    </message>
    <message>
        <source>Hide desktop icons when recording</source>
        <translation>Desktopsymbole bei Aufnahme ausblenden</translation>
    </message>
    <message>
        <source>Auto hide the taskbar when recording</source>
        <translation>Taskleiste bei Aufnahme ausblenden</translation>
    </message>
    <message>
        <source>Hide main interface when you take screenshot</source>
        <translation>Hauptfenster bei Screenshots ausblenden</translation>
    </message>
    <message>
        <source>Auto open preview window and library interface when end
recording</source>
        <extracomment>Line breaks are free: a check box does not wrap its text, and the English needs one break to fit the page.</extracomment>
        <translation>Nach der Aufnahme Vorschau und Bibliothek automatisch öffnen</translation>
    </message>
    <message>
        <source>Enable hardware acceleration</source>
        <translation>Hardwarebeschleunigung nutzen</translation>
    </message>
    <message>
        <source>Start/Stop recording:</source>
        <translation>Aufnahme starten/stoppen:</translation>
    </message>
    <message>
        <source>Hotkey is registered</source>
        <translation>Tastenkürzel ist belegt</translation>
    </message>
    <message>
        <source>Pause/Resume recording:</source>
        <translation>Aufnahme anhalten/fortsetzen:</translation>
    </message>
    <message>
        <source>Screen capture:</source>
        <translation>Screenshot:</translation>
    </message>
    <message>
        <source>Open/Close webcam:</source>
        <translation>Webcam an/aus:</translation>
    </message>
    <message>
        <source>Enable/Disable drawing:</source>
        <translation>Zeichnen an/aus:</translation>
    </message>
    <message>
        <source>Open/Close spotlight:</source>
        <translation>Spotlight an/aus:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Auto open the program on computer startup</source>
        <translation>Programm beim Systemstart öffnen</translation>
    </message>
    <message>
        <source>Main panel</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>Tweak your shortcuts via keyboard and they&apos;ll be autosaved.</source>
        <translation>Ändern Sie die Kürzel per Tastatur; sie werden automatisch gespeichert.</translation>
    </message>
    <message>
        <source>If your device lacks hardware acceleration support,
this option won&apos;t be available.</source>
        <translation>Ohne Hardwarebeschleunigung auf Ihrem Gerät
ist diese Option nicht verfügbar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Monitor doesn&apos;t meet the chosen resolution. Select a different quality instead.</source>
        <translation>Der Monitor erreicht die gewählte Auflösung nicht. Wählen Sie eine andere Qualität.</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Systemton</translation>
    </message>
</context>
<context>
    <name>record_start</name>
    <message>
        <source>The screen that was chosen (%1 x %2 at %3, %4) is no longer connected. Nothing was recorded.</source>
        <translation>Der gewählte Bildschirm (%1 x %2 bei %3, %4) ist nicht mehr angeschlossen. Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>The recording could not be started. Please check your devices and the recording folder, and try again.</source>
        <translation>Die Aufnahme konnte nicht gestartet werden. Prüfen Sie Ihre Geräte und den Aufnahmeordner und versuchen Sie es erneut.</translation>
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
        <translation>Autostopp</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Nur dieses Mal</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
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
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>App beenden</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Aufgabe %1</translation>
    </message>
</context>
<context>
    <name>record_task_item_widget</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thur</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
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
        <translation>Möchten Sie die Aufgabe wirklich löschen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>record_task_listClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Aufgabenplaner</translation>
    </message>
    <message>
        <source>click &quot;</source>
        <translation>Klicken Sie auf „</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&quot; to create a new task.</source>
        <translation>“, um eine neue Aufgabe anzulegen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Neue Aufgabe</translation>
    </message>
</context>
<context>
    <name>record_task_logic</name>
    <message>
        <source>The area of the scheduled task &quot;%1&quot; (%2 x %3 at %4, %5) lies on no connected screen. Nothing was recorded.</source>
        <translation>Der Bereich der geplanten Aufgabe „%1“ (%2 x %3 bei %4, %5) liegt auf keinem angeschlossenen Bildschirm. Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Der Bildschirm ist nicht verfügbar oder minimiert. Aufnahme fortsetzen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>The custom area (%1 x %2 at %3, %4) lies on no connected screen. Please choose the area again.</source>
        <translation>Der eigene Bereich (%1 x %2 bei %3, %4) liegt auf keinem angeschlossenen Bildschirm. Bitte wählen Sie den Bereich erneut.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please try again.</source>
        <translation>Die Aufgabe konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The start time cannot be less than the current time.</source>
        <translation>Die Startzeit darf nicht vor der aktuellen Zeit liegen.</translation>
    </message>
    <message>
        <source>This task overlaps with other tasks in time. Please reset.</source>
        <translation>Diese Aufgabe überschneidet sich zeitlich mit anderen. Bitte neu festlegen.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>Die Aufnahme muss mindestens 2 Sekunden dauern.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Nur Aufgaben unter 24 Stunden können aufgenommen werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Benutzerdefiniert (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Ohne Ton</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Aufgabenplaner</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Aufgabenname</translation>
    </message>
    <message>
        <source>task1</source>
        <translation>task1</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Zeiteinstellungen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thur</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Aufgabe beenden</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Aufnahmebereich</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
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
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Countdown Timer for Recording Task</source>
        <translation>Countdown für Aufnahmeaufgabe</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Ohne Webcam</translation>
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
        <translation>Webcam:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Systemton:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Speicherort ändern</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Ohne Webcam</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Ohne Auflösung</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Ohne Mikrofon</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Ohne Lautsprecher</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Ohne Ton</translation>
    </message>
    <message>
        <source>There is no camera, so there is nothing to record. Connect one and open this window again.</source>
        <translation>Es ist keine Kamera vorhanden, daher gibt es nichts aufzunehmen. Schließen Sie eine an und öffnen Sie dieses Fenster erneut.</translation>
    </message>
</context>
<context>
    <name>record_window_box</name>
    <message>
        <source>Select Window</source>
        <translation>Fenster wählen</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Fenster wählen</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on &quot;Select Window&quot; to lock your desired window.</source>
        <translation>Öffnen Sie das aufzunehmende Fenster und klicken Sie 
auf „Fenster wählen“, um es festzulegen.</translation>
    </message>
</context>
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Fenster wählen</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>Das gewählte Fenster wurde geschlossen. Den ganzen Bildschirm weiter aufnehmen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>recorded_monitor</name>
    <message>
        <source>The screen being recorded (%1 x %2 at %3, %4) was disconnected or changed. The recording has stopped, and what was recorded until then is kept.</source>
        <translation>Der aufgenommene Bildschirm (%1 x %2 bei %3, %4) wurde getrennt oder geändert. Die Aufnahme wurde beendet; das bis dahin Aufgenommene bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <source>Select </source>
        <translation>Auswählen </translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>Line and color</source>
        <translation>Linie und Farbe</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>White board</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>Drawing tools</source>
        <translation>Zeichenwerkzeuge</translation>
    </message>
</context>
<context>
    <name>sort_list_widgetClass</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
</context>
<context>
    <name>source_popup_menuClass</name>
    <message>
        <source>Bring to front</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Ganz nach vorne</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Ganz nach hinten</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Resize to fit</source>
        <translation>Passend skalieren</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
</context>
<context>
    <name>spotlight_setttingClass</name>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>Text and color</source>
        <translation>Text und Farbe</translation>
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
        <translation>Anmelden</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Canvas size</source>
        <translation>Leinwandgröße</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
</TS>
