<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>DownloadGuidePanel</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Registra video in streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Passo 1: apri un sito di streaming e copia il link di un video.</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click &quot;&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;&quot;</source>
        <translation>Passo 2: incolla l&apos;URL nella casella di ricerca e fai clic su «&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;»</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Vai</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Apri percorso</translation>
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
        <translation>cerca</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>cancella</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;%1&quot;</source>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Il file è stato eliminato!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Elimina anche il file scaricato</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>cerca</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Fermata</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt;&#xa0;&gt;</source>
        <translation>&lt;u&gt;Segnala&lt;/u&gt;&#xa0;&gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversione musica</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Unione video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Termina download</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Apri link nel browser</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Elimina tutte le attività</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Converting music...</source>
        <translation>Conversione musica…</translation>
    </message>
    <message>
        <source>Merging video...</source>
        <translation>Unione video…</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Eliminare davvero l&apos;elenco?</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>File location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Avvia tutto</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Sospendi tutto</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>Help us decide what comes next</source>
        <translation>Aiutaci a decidere le prossime novità</translation>
    </message>
    <message>
        <source>What features do you desire the most?</source>
        <translation>Quali funzioni desideri di più?</translation>
    </message>
    <message>
        <source>Describe the features you would like, or give us feedback (optional).</source>
        <translation>Descrivi le funzioni che desideri o lasciaci un commento (facoltativo).</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>La tua e-mail per una risposta rapida (facoltativa).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Multi-Screen</source>
        <translation>Multischermo</translation>
    </message>
    <message>
        <source>Device Recording</source>
        <translation>Registrazione dispositivo</translation>
    </message>
    <message>
        <source>Green-Screen</source>
        <translation>Green screen</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Teleprompter</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>Sottotitoli IA</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Grazie per il tuo commento.</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Errore di rete, controlla la connessione</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code: %1</source>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Codice di errore (%1): %2</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can&apos;t download playlists. Try another app.</source>
        <translation>L&apos;URL incollato è di una playlist e la nostra app non scarica playlist. Prova un&apos;altra app.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Scarica l&apos;app</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Questo link richiede l&apos;accesso per scaricare. (L&apos;app non può scaricarlo; per questo video usa un&apos;altra app.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Quelmo or try another app to get the entire playlist.</source>
        <translation>Questo video fa parte di una playlist. Quelmo scarica solo questo video; per l&apos;intera playlist prova un&apos;altra app.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Questo link non è supportato: impossibile scaricarlo.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se il download non riesce, segnalaci il problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>La segnalazione sarà inviata al supporto</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descrivi il problema nei dettagli (max. 1.000 caratteri)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Scrivi la tua domanda (facoltativo)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Lascia il tuo indirizzo e-mail</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>La tua e-mail (obbligatoria)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;e-mail non può essere vuota.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Errore di rete. Riprova.</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Prodotto: %1</translation>
    </message>
    <message>
        <source>Os Version: %1</source>
        <translation>Sistema operativo: %1</translation>
    </message>
    <message>
        <source>ErrorCode: %1</source>
        <translation>Codice di errore: %1</translation>
    </message>
    <message>
        <source>Url: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Quality: %1</source>
        <translation>Qualità: %1</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Eliminare davvero l&apos;elemento selezionato?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Elimina anche il file convertito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Nome finestra</translation>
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
        <translation>Prova</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Senza audio</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Sound Quality</source>
        <translation>Qualità audio</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Miglioramento audio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Il nome file esiste già!</translation>
    </message>
</context>
<context>
    <name>audio_extraction_frameClass</name>
    <message>
        <source>Audio Extraction</source>
        <translation>Estrazione audio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Estrai</translation>
    </message>
</context>
<context>
    <name>audio_source_card</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Senza audio</translation>
    </message>
</context>
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Scegli l&apos;area</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
</context>
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Fai clic, tieni premuto e trascina per scegliere un&apos;area.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Screenshot copiato negli appunti.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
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
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Choose to record one or multiple windows.</source>
        <translation>Scegli di registrare una o più finestre.</translation>
    </message>
    <message>
        <source>Adjust the selected window‘s proportion by dragging dashed lines in the preview.</source>
        <translation>Regola le dimensioni della finestra scelta trascinando le linee tratteggiate nell&apos;anteprima.</translation>
    </message>
</context>
<context>
    <name>crop_export_optionsClass</name>
    <message>
        <source>Export Options</source>
        <translation>Opzioni di esportazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>crop_wait_widgetClass</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Avvia/ferma registrazione</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Pausa/ripresa registrazione</translation>
    </message>
</context>
<context>
    <name>device_lists</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Default Device</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>dotted_range_box</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Svuotare davvero l&apos;elenco?</translation>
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
        <translation>cancella</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Registra video in streaming tramite URL</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Incolla qui il link del video. (1 URL per riga; nuova riga con Invio.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL non valido, copia un URL come:</translation>
    </message>
    <message>
        <source>The download engine yt-dlp is not installed, so nothing can be downloaded. Install the package yt-dlp, then open this page again.</source>
        <translation>Il motore di download yt-dlp non è installato, quindi non è possibile scaricare nulla. Installa il pacchetto yt-dlp, poi riapri questa pagina.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Siti supportati</translation>
    </message>
    <message>
        <source>View All&#xa0;&gt;</source>
        <translation>Vedi tutto&#xa0;&gt;</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Perché registrare tramite URL è meglio?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Registra direttamente video in alta definizione</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Esegui più registrazioni contemporaneamente</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Più veloce dei metodi di registrazione tradizionali</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Come registrare video in streaming tramite URL?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy a video link.</source>
        <translation>Apri un sito di streaming e copia il link di un video.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and click &quot;REC.&quot;</source>
        <translation>Incolla l&apos;URL nella casella di ricerca e fai clic su «REC.»</translation>
    </message>
    <message>
        <source>Recording begins automatically, no further action required.</source>
        <translation>La registrazione parte da sola, non devi fare altro.</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Preregistrazione</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrate</translation>
    </message>
</context>
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Download completato.</translation>
    </message>
</context>
<context>
    <name>export_run</name>
    <message>
        <source>The file is being processed, would you like to stop exporting the video?</source>
        <translation>Il file è in elaborazione. Vuoi interrompere l&apos;esportazione del video?</translation>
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
        <source>Exported successfully!</source>
        <translation>Esportazione riuscita!</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>The export failed.</source>
        <translation>Esportazione non riuscita.</translation>
    </message>
</context>
<context>
    <name>folder_chooser</name>
    <message>
        <source>choose dir</source>
        <translation>scegli cartella</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <source>Can you help us translate Quelmo?</source>
        <translation>Ci aiuti a tradurre Quelmo?</translation>
    </message>
    <message>
        <source>Thank you for your interest in Quelmo. lt has been our goal to make our softwareas accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Grazie per l&apos;interesse per Quelmo. Il nostro obiettivo è rendere il software il più accessibile possibile, così che possa usarlo anche chi non parla inglese.</translation>
    </message>
    <message>
        <source>lt&apos;s an honor to have a community of translators that enjoy helping others tounderstand it. We would be happy to see Quelmo in your language.</source>
        <translation>È un onore avere una comunità di traduttori che amano aiutare gli altri a capirlo. Saremmo felici di vedere Quelmo nella tua lingua.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Come partecipare?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Scrivi al nostro supporto per ricevere i testi dell&apos;interfaccia.
2. Traducili e rimandaceli.</translation>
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
        <translation>Tasti premuti</translation>
    </message>
</context>
<context>
    <name>library_title_bar</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quelmo is already running for this user, in another session or on another computer. Only one can use your recordings and file list at a time: use that one, or quit it first.</source>
        <translation>Quelmo è già in esecuzione per questo utente, in un&apos;altra sessione o su un altro computer. Solo uno alla volta può usare le registrazioni e l&apos;elenco dei file: usa quello, oppure chiudilo prima.</translation>
    </message>
</context>
<context>
    <name>mouse_setting</name>
    <message>
        <source>Choose Color</source>
        <translation>Scegli un colore</translation>
    </message>
</context>
<context>
    <name>mouse_settingClass</name>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Show mouse cursor</source>
        <translation>Mostra puntatore</translation>
    </message>
    <message>
        <source>Record mouse area</source>
        <translation>Registra l&apos;area del mouse</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Record mouse clicks</source>
        <translation>Registra i clic del mouse</translation>
    </message>
    <message>
        <source>left button:</source>
        <translation>Tasto sinistro:</translation>
    </message>
    <message>
        <source>Right button:</source>
        <translation>Tasto destro:</translation>
    </message>
    <message>
        <source>Capture keystrokes</source>
        <translation>Mostra i tasti premuti</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Visualizzazione audio</translation>
    </message>
</context>
<context>
    <name>network_errors</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLLO NON SUPPORTATO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>INIZIALIZZAZIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>INDIRIZZO NON VALIDO</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NON INCLUSO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>IMPOSSIBILE RISOLVERE IL PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>IMPOSSIBILE RISOLVERE IL SERVER</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>IMPOSSIBILE CONNETTERSI</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RISPOSTA IMPREVISTA DEL SERVER</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCESSO REMOTO NEGATO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ACCETTAZIONE FTP NON RIUSCITA</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RISPOSTA FTP IMPREVISTA ALLA PASSWORD</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TEMPO DI ACCETTAZIONE FTP SCADUTO</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RISPOSTA FTP PASV IMPREVISTA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO FTP 227 IMPREVISTO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>IMPOSSIBILE OTTENERE IL SERVER FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>IMPOSSIBILE IMPOSTARE IL TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>FILE INCOMPLETO</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>IMPOSSIBILE RECUPERARE IL FILE FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO 20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERRORE DI COMANDO AL SERVER</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>IL SERVER HTTP HA RESTITUITO UN ERRORE</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERRORE DI SCRITTURA</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO 24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>CARICAMENTO NON RIUSCITO</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERRORE DI LETTURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMORIA INSUFFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TEMPO SCADUTO</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO 29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>PORTA FTP NON RIUSCITA</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>IMPOSSIBILE RIPRENDERE VIA FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO 32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERRORE DI INTERVALLO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERRORE HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERRORE DI CONNESSIONE SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>IMPOSSIBILE RIPRENDERE IL DOWNLOAD</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>IMPOSSIBILE LEGGERE IL FILE</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>IMPOSSIBILE COLLEGARSI A LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>RICERCA LDAP NON RIUSCITA</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO 40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNZIONE NON TROVATA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERROTTO DAL PROGRAMMA</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGOMENTO DI FUNZIONE NON VALIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO 44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>INTERFACCIA DI RETE NON RIUSCITA</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO 46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>TROPPI REINDIRIZZAMENTI</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPZIONE SCONOSCIUTA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTASSI DELL’OPZIONE TELNET ERRATA</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETO 50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETO 51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NESSUNA RISPOSTA RICEVUTA</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTORE SSL NON TROVATO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>IMPOSSIBILE IMPOSTARE IL MOTORE SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERRORE DI INVIO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERRORE DI RICEZIONE</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO 57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA CON IL CERTIFICATO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>CIFRATURA SSL NON UTILIZZABILE</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>VERIFICA DEL SERVER NON RIUSCITA</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICA DEL CONTENUTO NON VALIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>INDIRIZZO LDAP NON VALIDO</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>DIMENSIONE DEL FILE SUPERATA</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>IMPOSSIBILE USARE SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>IMPOSSIBILE INVIARE DI NUOVO</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>INIZIALIZZAZIONE DEL MOTORE SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ACCESSO NEGATO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>FILE TFTP NON TROVATO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>ACCESSO TFTP NEGATO</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO PIENO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>OPERAZIONE TFTP NON VALIDA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TRASFERIMENTO TFTP SCONOSCIUTO</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>IL FILE REMOTO ESISTE GIÀ</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>UTENTE TFTP SCONOSCIUTO</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>CONVERSIONE NON RIUSCITA</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIONE NECESSARIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>FILE DELLE AUTORITÀ SSL NON VALIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>FILE REMOTO NON TROVATO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERRORE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>CHIUSURA SSL NON RIUSCITA</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>CONNESSIONE NON PRONTA</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>ELENCO DI REVOCA SSL NON VALIDO</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERRORE DELL’EMITTENTE SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET NON RIUSCITO</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERRORE DI SEQUENZA RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERRORE DI SESSIONE RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>ELENCO DEI FILE FTP NON VALIDO</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>FRAMMENTO NON RIUSCITO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NESSUNA CONNESSIONE DISPONIBILE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CHIAVE SSL NON CORRISPONDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>STATO DEL CERTIFICATO SSL NON VALIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERRORE DI FLUSSO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>CHIAMATA ANNIDATA NON CONSENTITA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERRORE DI AUTENTICAZIONE</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERRORE DI CONNESSIONE QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>IMPOSSIBILE APRIRE IL FILE</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERRORE INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERRORE DI DOWNLOAD</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>IMPOSSIBILE LEGGERE L’INDIRIZZO</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>RICHIESTA NON VALIDA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>NON AUTORIZZATO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>ACCESSO VIETATO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>FILE NON TROVATO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>METODO NON CONSENTITO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>NON ACCETTABILE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>AUTENTICAZIONE PROXY RICHIESTA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>NON PIÙ DISPONIBILE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>PRECONDIZIONE NON SODDISFATTA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>INDIRIZZO TROPPO LUNGO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>ERRORE INTERNO DEL SERVER (HTTP)</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>IL SERVER NON SUPPORTA LA RICHIESTA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>ERRORE DEL GATEWAY (HTTP)</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>SERVIZIO NON DISPONIBILE (HTTP)</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>SCONOSCIUTO</translation>
    </message>
</context>
<context>
    <name>obs_record_handle</name>
    <message>
        <source>The picture of the recording could not be drawn.</source>
        <translation>Non è stato possibile disegnare l&apos;immagine della registrazione.</translation>
    </message>
</context>
<context>
    <name>output_device_settingClass</name>
    <message>
        <source>Sound devices</source>
        <translation>Dispositivi audio</translation>
    </message>
</context>
<context>
    <name>pin_canvas</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Screenshot fissato</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Estrai audio</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <source>Exit program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pausa (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Ferma (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Fai uno screenshot</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Riflettore</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
What was recorded until then has been kept.</source>
        <translation>La registrazione si è dovuta fermare: %1
Quanto registrato finora è stato conservato.</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
Nothing could be recorded.</source>
        <translation>La registrazione si è dovuta interrompere: %1
Non è stato possibile registrare nulla.</translation>
    </message>
    <message>
        <source>The recording left nothing that plays, so no file was kept.</source>
        <translation>La registrazione non ha lasciato nulla di riproducibile, quindi nessun file è stato conservato.</translation>
    </message>
    <message>
        <source>Control bar</source>
        <translation>Barra di controllo</translation>
    </message>
</context>
<context>
    <name>record_crop</name>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>File name already exists, please enter again.</source>
        <translation>Il nome file esiste già, inseriscine un altro.</translation>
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
        <translation>Intero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Dimensione schermo</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Mostra cornice</translation>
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
        <translation>L’area %1 x %2 in %3, %4 non si trova su nessuno schermo collegato. Non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Sposta la videocamera nell&apos;area selezionata.</translation>
    </message>
</context>
<context>
    <name>record_file_list</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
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
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Svuotare davvero l&apos;elenco?</translation>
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
        <source>This file might have been renamed, moved, or deleted. Do you want to remove it?</source>
        <translation>Il file potrebbe essere stato rinominato, spostato o eliminato. Vuoi rimuoverlo?</translation>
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
        <translation>È in corso una registrazione. Uscire davvero dal programma? (Quanto registrato finora sarà salvato.)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>There is currently a recording schedule open, are you sure to start anew recording (if the recording plan time range is within the new recording,the recording plan will be dicarded.</source>
        <translation>È attiva una registrazione pianificata. Avviare comunque una nuova registrazione? (Se il periodo pianificato rientra nella nuova registrazione, la pianificazione sarà annullata.)</translation>
    </message>
    <message>
        <source>Recording the screen and global hot keys need an X11 session. Log out and choose an X11 (Xorg) session to use them.</source>
        <translation>La registrazione dello schermo e le scorciatoie globali richiedono una sessione X11. Esci e scegli una sessione X11 (Xorg).</translation>
    </message>
    <message>
        <source>Your settings and file list could not be opened. Recordings are still saved to the record folder, but changes will not be remembered.</source>
        <translation>Impossibile aprire le impostazioni e l&apos;elenco dei file. Le registrazioni vengono ancora salvate nella cartella di registrazione, ma le modifiche non saranno memorizzate.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Another program has locked the file that holds your settings and file list. Quelmo waits a few seconds for it, to save your latest changes.</source>
        <translation>Un altro programma ha bloccato il file che contiene le impostazioni e l’elenco dei file. Quelmo lo attende per qualche secondo per salvare le ultime modifiche.</translation>
    </message>
    <message>
        <source>Your latest changes to the settings, the file list or the tasks could not be saved: another program kept the file record.db locked.</source>
        <translation>Le ultime modifiche alle impostazioni, all’elenco dei file o alle attività non sono state salvate: un altro programma ha tenuto bloccato il file record.db.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be used: %2.
Recordings are saved in %3 instead.</source>
        <translation>La cartella di registrazione %1 non può essere usata: %2.
Le registrazioni vengono salvate invece in %3.</translation>
    </message>
    <message>
        <source>The recording that was under way when Quelmo last ended left nothing that plays, so no file was kept.</source>
        <translation>La registrazione in corso quando Quelmo è stato chiuso l&apos;ultima volta non ha lasciato nulla di riproducibile, quindi nessun file è stato conservato.</translation>
    </message>
    <message>
        <source>Your settings and file list cannot be changed, because the file that holds them is read-only. Recordings are still saved to the record folder, but they will not be listed, and changes will not be remembered.</source>
        <translation>Impossibile modificare le impostazioni e l&apos;elenco dei file, perché il file che li contiene è di sola lettura. Le registrazioni vengono ancora salvate nella cartella di registrazione, ma non saranno elencate e le modifiche non saranno memorizzate.</translation>
    </message>
    <message>
        <source>Quelmo cannot lock the folder of its file list, so it cannot tell whether another copy of it uses that folder, in another session or on another computer. Until it can, a recording that a crash cuts short is not added to the file list: its file stays in the record folder.</source>
        <translation>Quelmo non può bloccare la cartella del suo elenco dei file, quindi non può sapere se un&apos;altra copia del programma usa quella cartella, in un&apos;altra sessione o su un altro computer. Finché non può farlo, una registrazione interrotta da un arresto anomalo non viene aggiunta all&apos;elenco dei file: il suo file resta nella cartella di registrazione.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, ora %2</translation>
    </message>
    <message>
        <source>These files in Quelmo&apos;s folders were not plain files of yours, but links, pipes, folders or other users&apos; files. Quelmo has moved each aside as it was, without opening it, and goes on without them:
%1</source>
        <translation>Questi file nelle cartelle di Quelmo non erano semplici file tuoi, ma collegamenti, pipe, cartelle o file di altri utenti. Quelmo li ha messi da parte così com&apos;erano, senza aprirli, e prosegue senza di essi:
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
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Solo questa volta</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Tempo di registrazione</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione</translation>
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
        <translation>Registrazione terminata</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Esci dall&apos;app</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Task Scheduler</source>
        <translation>Pianificazione attività</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Not available in this installation.</source>
        <translation>Non disponibile in questa installazione.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Cambia percorso</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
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
        <translation>Dispositivo</translation>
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
        <translation>Sottotitoli IA</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Hotkey is registered by other applications:</source>
        <translation>Scorciatoia usata da un&apos;altra applicazione:</translation>
    </message>
    <message>
        <source>Do you want to change the hotkey now?</source>
        <translation>Vuoi cambiare ora la scorciatoia?</translation>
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
        <source>Help Center</source>
        <translation>Centro assistenza</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Chi siamo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>record_mdk_player</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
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
        <translation>Impossibile riprodurre questo file.</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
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
        <translation>Registrazione</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>Formato di uscita:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Frequenza fotogrammi:</translation>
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
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Show countdown before recording </source>
        <translation>Conto alla rovescia prima di registrare </translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Beep on start recording</source>
        <translation>Segnale acustico all&apos;avvio della registrazione</translation>
    </message>
    <message>
        <source>Hide desktop icons when recording</source>
        <translation>Nascondi le icone del desktop durante la registrazione</translation>
    </message>
    <message>
        <source>Auto hide the taskbar when recording</source>
        <translation>Nascondi la barra delle applicazioni durante la registrazione</translation>
    </message>
    <message>
        <source>Hide main interface when you take screenshot</source>
        <translation>Nascondi la finestra principale durante gli screenshot</translation>
    </message>
    <message>
        <source>Auto open preview window and library interface when end
recording</source>
        <extracomment>Line breaks are free: a check box does not wrap its text, and the English needs one break to fit the page.</extracomment>
        <translation>Apri anteprima e libreria al termine della registrazione</translation>
    </message>
    <message>
        <source>Enable hardware acceleration</source>
        <translation>Attiva l&apos;accelerazione hardware</translation>
    </message>
    <message>
        <source>Start/Stop recording:</source>
        <translation>Avvia/ferma registrazione:</translation>
    </message>
    <message>
        <source>Hotkey is registered</source>
        <translation>Scorciatoia già in uso</translation>
    </message>
    <message>
        <source>Pause/Resume recording:</source>
        <translation>Pausa/ripresa registrazione:</translation>
    </message>
    <message>
        <source>Screen capture:</source>
        <translation>Screenshot:</translation>
    </message>
    <message>
        <source>Open/Close webcam:</source>
        <translation>Attiva/disattiva webcam:</translation>
    </message>
    <message>
        <source>Enable/Disable drawing:</source>
        <translation>Attiva/disattiva disegno:</translation>
    </message>
    <message>
        <source>Open/Close spotlight:</source>
        <translation>Attiva/disattiva riflettore:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Auto open the program on computer startup</source>
        <translation>Avvia il programma all&apos;accensione del computer</translation>
    </message>
    <message>
        <source>Main panel</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Cambia percorso</translation>
    </message>
    <message>
        <source>Tweak your shortcuts via keyboard and they&apos;ll be autosaved.</source>
        <translation>Modifica le scorciatoie da tastiera; vengono salvate automaticamente.</translation>
    </message>
    <message>
        <source>If your device lacks hardware acceleration support,
this option won&apos;t be available.</source>
        <translation>Se il dispositivo non supporta l&apos;accelerazione hardware,
questa opzione non è disponibile.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Monitor doesn&apos;t meet the chosen resolution. Select a different quality instead.</source>
        <translation>Il monitor non raggiunge la risoluzione scelta. Scegli un&apos;altra qualità.</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Audio di sistema</translation>
    </message>
</context>
<context>
    <name>record_start</name>
    <message>
        <source>The screen that was chosen (%1 x %2 at %3, %4) is no longer connected. Nothing was recorded.</source>
        <translation>Lo schermo scelto (%1 x %2 in %3, %4) non è più collegato. Non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>The recording could not be started. Please check your devices and the recording folder, and try again.</source>
        <translation>Impossibile avviare la registrazione. Controlla i dispositivi e la cartella di registrazione e riprova.</translation>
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
        <translation>Arresto automatico</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Solo questa volta</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Tempo di registrazione</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione</translation>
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
        <translation>Registrazione terminata</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Esci dall&apos;app</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Attività %1</translation>
    </message>
</context>
<context>
    <name>record_task_item_widget</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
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
        <translation>Eliminare davvero l&apos;attività?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>record_task_listClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Pianificazione attività</translation>
    </message>
    <message>
        <source>click &quot;</source>
        <translation>Fai clic su «</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&quot; to create a new task.</source>
        <translation>» per creare una nuova attività.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nuova attività</translation>
    </message>
</context>
<context>
    <name>record_task_logic</name>
    <message>
        <source>The area of the scheduled task &quot;%1&quot; (%2 x %3 at %4, %5) lies on no connected screen. Nothing was recorded.</source>
        <translation>L’area dell’attività pianificata «%1» (%2 x %3 in %4, %5) non si trova su nessuno schermo collegato. Non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Lo schermo non è disponibile o è ridotto a icona. Continuare la registrazione?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>The custom area (%1 x %2 at %3, %4) lies on no connected screen. Please choose the area again.</source>
        <translation>L’area personalizzata (%1 x %2 in %3, %4) non si trova su nessuno schermo collegato. Scegli di nuovo l’area.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please try again.</source>
        <translation>Impossibile salvare l&apos;attività. Riprova.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The start time cannot be less than the current time.</source>
        <translation>L&apos;ora di inizio non può precedere l&apos;ora attuale.</translation>
    </message>
    <message>
        <source>This task overlaps with other tasks in time. Please reset.</source>
        <translation>Quest&apos;attività si sovrappone ad altre. Ripianificala.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>La registrazione deve durare almeno 2 secondi.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Si possono registrare solo attività inferiori a 24 ore.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Personalizzato (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Senza audio</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Pianificazione attività</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome attività</translation>
    </message>
    <message>
        <source>task1</source>
        <translation>task1</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Impostazioni orario</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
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
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Termina attività</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Impostazioni di registrazione</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Area di registrazione</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Intero</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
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
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Al termine</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Aiuto e supporto</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Countdown Timer for Recording Task</source>
        <translation>Conto alla rovescia dell&apos;attività di registrazione</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Senza webcam</translation>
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
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Audio di sistema:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Microfono:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Cambia percorso</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Senza webcam</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Senza risoluzione</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Senza microfono</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Senza altoparlante</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Senza audio</translation>
    </message>
    <message>
        <source>There is no camera, so there is nothing to record. Connect one and open this window again.</source>
        <translation>Non c&apos;è nessuna videocamera, quindi non c&apos;è nulla da registrare. Collegane una e riapri questa finestra.</translation>
    </message>
</context>
<context>
    <name>record_window_box</name>
    <message>
        <source>Select Window</source>
        <translation>Scegli finestra</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Scegli finestra</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on &quot;Select Window&quot; to lock your desired window.</source>
        <translation>Apri la finestra da registrare e fai clic 
su «Scegli finestra» per selezionarla.</translation>
    </message>
</context>
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Scegli finestra</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>La finestra scelta è stata chiusa. Continuare registrando l&apos;intero schermo?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>recorded_monitor</name>
    <message>
        <source>The screen being recorded (%1 x %2 at %3, %4) was disconnected or changed. The recording has stopped, and what was recorded until then is kept.</source>
        <translation>Lo schermo in registrazione (%1 x %2 in %3, %4) è stato scollegato o modificato. La registrazione si è fermata; quanto registrato fino ad allora viene conservato.</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <source>Select </source>
        <translation>Scegli </translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>Line and color</source>
        <translation>Linea e colore</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numerazione</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>White board</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>Drawing tools</source>
        <translation>Strumenti di disegno</translation>
    </message>
</context>
<context>
    <name>sort_list_widgetClass</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>source_popup_menuClass</name>
    <message>
        <source>Bring to front</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Porta in fondo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Resize to fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disponi</translation>
    </message>
</context>
<context>
    <name>spotlight_setttingClass</name>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Riflettore</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>Text and color</source>
        <translation>Testo e colore</translation>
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
        <translation>Accedi</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Canvas size</source>
        <translation>Dimensione tela</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Più finestre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
</context>
</TS>
