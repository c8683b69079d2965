<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DownloadGuidePanel</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Grabar vídeos en streaming</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Paso 1: abra un sitio de streaming y copie el enlace de un vídeo.</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click &quot;&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;&quot;</source>
        <translation>Paso 2: pegue la URL en el cuadro de búsqueda y haga clic en «&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;»</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Ir ahora</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Video (%1)</source>
        <translation>Vídeo (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Audio (%1)</translation>
    </message>
    <message>
        <source>search</source>
        <translation>buscar</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;%1&quot;</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>¡El archivo se ha eliminado!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Eliminar también el archivo descargado</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>buscar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt;&#xa0;&gt;</source>
        <translation>&lt;u&gt;Informar&lt;/u&gt;&#xa0;&gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convirtiendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Uniendo vídeo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Terminar descarga</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Terminar descarga</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Eliminar todas las tareas</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Converting music...</source>
        <translation>Convirtiendo música…</translation>
    </message>
    <message>
        <source>Merging video...</source>
        <translation>Uniendo vídeo…</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quiere eliminar la lista?</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>File location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>Help us decide what comes next</source>
        <translation>Ayúdenos a decidir qué viene después</translation>
    </message>
    <message>
        <source>What features do you desire the most?</source>
        <translation>¿Qué funciones desea más?</translation>
    </message>
    <message>
        <source>Describe the features you would like, or give us feedback (optional).</source>
        <translation>Describa las funciones que desea o denos su opinión (opcional).</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Su correo para responderle rápido (opcional).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Multi-Screen</source>
        <translation>Multipantalla</translation>
    </message>
    <message>
        <source>Device Recording</source>
        <translation>Grabación de dispositivo</translation>
    </message>
    <message>
        <source>Green-Screen</source>
        <translation>Pantalla verde</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Teleprompter</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>Subtítulos con IA</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Gracias por su opinión.</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Error de red, compruebe su conexión</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code: %1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Código de error (%1): %2</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>La mejor</translation>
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
        <translation>Baja</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can&apos;t download playlists. Try another app.</source>
        <translation>La URL pegada es de una lista de reproducción, y nuestra app no puede descargarlas. Pruebe con otra app.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Descargar app</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Este enlace requiere iniciar sesión para descargar. (La app no puede descargarlo; para este vídeo, use otra app.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Quelmo or try another app to get the entire playlist.</source>
        <translation>Este vídeo está en una lista de reproducción. Quelmo solo descarga este vídeo; para toda la lista, pruebe otra app.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Este enlace no es compatible; no se puede descargar.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si la descarga falla, infórmenos del problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>El informe se enviará al equipo de soporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describa el problema con detalle (máx. 1000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escriba su pregunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deje su correo electrónico de contacto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Su correo (obligatorio)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>El correo no puede estar vacío.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Producto: %1</translation>
    </message>
    <message>
        <source>Os Version: %1</source>
        <translation>Sistema operativo: %1</translation>
    </message>
    <message>
        <source>ErrorCode: %1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <source>Url: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Quality: %1</source>
        <translation>Calidad: %1</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>¿Seguro que quiere eliminar el elemento seleccionado?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Eliminar también el archivo convertido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Nombre de la ventana</translation>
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
        <translation>Sonar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sin sonido</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Sonido del sistema</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Sound Quality</source>
        <translation>Calidad de sonido</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Mejora del sonido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>¡El nombre de archivo ya existe!</translation>
    </message>
</context>
<context>
    <name>audio_extraction_frameClass</name>
    <message>
        <source>Audio Extraction</source>
        <translation>Extracción de audio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
</context>
<context>
    <name>audio_source_card</name>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sin sonido</translation>
    </message>
</context>
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Elegir zona</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
</context>
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Haga clic, mantenga y arrastre para elegir una zona.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Captura copiada al portapapeles.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Elija grabar una o varias ventanas.</translation>
    </message>
    <message>
        <source>Adjust the selected window‘s proportion by dragging dashed lines in the preview.</source>
        <translation>Ajuste el tamaño de la ventana elegida arrastrando las líneas discontinuas de la vista previa.</translation>
    </message>
</context>
<context>
    <name>crop_export_optionsClass</name>
    <message>
        <source>Export Options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>crop_wait_widgetClass</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Pausar/reanudar grabación</translation>
    </message>
</context>
<context>
    <name>device_lists</name>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Default Device</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>dotted_range_box</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>¿Seguro que quiere vaciar la lista?</translation>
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
        <translation>borrar</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Grabar vídeos en streaming por URL</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Pegue aquí el enlace del vídeo. (1 URL por línea; nueva línea con Intro.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL no válida, copie una URL como:</translation>
    </message>
    <message>
        <source>The download engine yt-dlp is not installed, so nothing can be downloaded. Install the package yt-dlp, then open this page again.</source>
        <translation>El motor de descarga yt-dlp no está instalado, así que no se puede descargar nada. Instala el paquete yt-dlp y vuelve a abrir esta página.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Sitios compatibles</translation>
    </message>
    <message>
        <source>View All&#xa0;&gt;</source>
        <translation>Ver todo&#xa0;&gt;</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>¿Por qué es mejor grabar por URL?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Capture vídeo en alta definición directamente</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Realice varias grabaciones a la vez</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Más rápido que los métodos de grabación habituales</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>¿Cómo grabar vídeos en streaming por URL?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy a video link.</source>
        <translation>Abra un sitio de streaming y copie el enlace de un vídeo.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and click &quot;REC.&quot;</source>
        <translation>Pegue la URL en el cuadro de búsqueda y haga clic en «REC.»</translation>
    </message>
    <message>
        <source>Recording begins automatically, no further action required.</source>
        <translation>La grabación empieza sola, no tiene que hacer nada más.</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Pregrabación</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Grabado</translation>
    </message>
</context>
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Descarga completada.</translation>
    </message>
</context>
<context>
    <name>export_run</name>
    <message>
        <source>The file is being processed, would you like to stop exporting the video?</source>
        <translation>El archivo se está procesando. ¿Quiere detener la exportación del vídeo?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exported successfully!</source>
        <translation>¡Exportado correctamente!</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>The export failed.</source>
        <translation>La exportación ha fallado.</translation>
    </message>
</context>
<context>
    <name>folder_chooser</name>
    <message>
        <source>choose dir</source>
        <translation>elegir carpeta</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <source>Can you help us translate Quelmo?</source>
        <translation>¿Nos ayuda a traducir Quelmo?</translation>
    </message>
    <message>
        <source>Thank you for your interest in Quelmo. lt has been our goal to make our softwareas accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Gracias por su interés en Quelmo. Nuestro objetivo es que el programa sea lo más accesible posible, para que también lo puedan usar quienes no hablan inglés.</translation>
    </message>
    <message>
        <source>lt&apos;s an honor to have a community of translators that enjoy helping others tounderstand it. We would be happy to see Quelmo in your language.</source>
        <translation>Es un honor contar con una comunidad de traductores que disfrutan ayudando a otros a entenderlo. Nos encantaría ver Quelmo en su idioma.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>¿Cómo participar?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Escriba a nuestro equipo de soporte para recibir los textos de la interfaz.
2. Tradúzcalos y envíenoslos de vuelta.</translation>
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
        <translation>Pulsaciones de teclas</translation>
    </message>
</context>
<context>
    <name>library_title_bar</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quelmo is already running for this user, in another session or on another computer. Only one can use your recordings and file list at a time: use that one, or quit it first.</source>
        <translation>Quelmo ya se está ejecutando para este usuario, en otra sesión o en otro equipo. Solo uno a la vez puede usar sus grabaciones y su lista de archivos: use ese, o ciérrelo primero.</translation>
    </message>
</context>
<context>
    <name>mouse_setting</name>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
</context>
<context>
    <name>mouse_settingClass</name>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Show mouse cursor</source>
        <translation>Mostrar cursor</translation>
    </message>
    <message>
        <source>Record mouse area</source>
        <translation>Grabar zona del ratón</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Record mouse clicks</source>
        <translation>Grabar clics del ratón</translation>
    </message>
    <message>
        <source>left button:</source>
        <translation>Botón izquierdo:</translation>
    </message>
    <message>
        <source>Right button:</source>
        <translation>Botón derecho:</translation>
    </message>
    <message>
        <source>Capture keystrokes</source>
        <translation>Mostrar pulsaciones</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Visualización de audio</translation>
    </message>
</context>
<context>
    <name>network_errors</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>PROTOCOLO NO ADMITIDO</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>ERROR DE INICIALIZACIÓN</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>DIRECCIÓN MAL FORMADA</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NO INCLUIDO</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NO SE PUDO RESOLVER EL PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NO SE PUDO RESOLVER EL SERVIDOR</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NO SE PUDO CONECTAR</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>RESPUESTA INESPERADA DEL SERVIDOR</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ACCESO REMOTO DENEGADO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>ERROR AL ACEPTAR FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>RESPUESTA FTP INESPERADA A LA CONTRASEÑA</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>TIEMPO DE ACEPTACIÓN FTP AGOTADO</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>RESPUESTA FTP PASV INESPERADA</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FORMATO FTP 227 INESPERADO</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NO SE PUDO OBTENER EL SERVIDOR FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEMA DE HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NO SE PUDO FIJAR EL TIPO FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ARCHIVO INCOMPLETO</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NO SE PUDO OBTENER EL ARCHIVO FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETO 20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>ERROR DE ORDEN AL SERVIDOR</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>EL SERVIDOR HTTP DEVOLVIÓ UN ERROR</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>ERROR DE ESCRITURA</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETO 24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>ERROR AL SUBIR</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>ERROR DE LECTURA</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>MEMORIA INSUFICIENTE</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>TIEMPO DE ESPERA AGOTADO</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETO 29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>ERROR DEL PUERTO FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NO SE PUDO REANUDAR POR FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETO 32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>ERROR DE RANGO</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>ERROR DE HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>ERROR DE CONEXIÓN SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NO SE PUDO REANUDAR LA DESCARGA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NO SE PUDO LEER EL ARCHIVO</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NO SE PUDO VINCULAR CON LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>ERROR EN LA BÚSQUEDA LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETO 40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>FUNCIÓN NO ENCONTRADA</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>INTERRUMPIDO POR EL PROGRAMA</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>ARGUMENTO DE FUNCIÓN NO VÁLIDO</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETO 44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ERROR DE LA INTERFAZ DE RED</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETO 46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>DEMASIADAS REDIRECCIONES</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>OPCIÓN DESCONOCIDA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>SINTAXIS DE OPCIÓN TELNET INCORRECTA</translation>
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
        <translation>NO SE RECIBIÓ NADA</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>MOTOR SSL NO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>NO SE PUDO FIJAR EL MOTOR SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>ERROR DE ENVÍO</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>ERROR DE RECEPCIÓN</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETO 57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEMA CON EL CERTIFICADO SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>CIFRADO SSL NO UTILIZABLE</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>ERROR AL VERIFICAR EL SERVIDOR</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>CODIFICACIÓN DEL CONTENIDO NO VÁLIDA</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>DIRECCIÓN LDAP NO VÁLIDA</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>TAMAÑO DE ARCHIVO SUPERADO</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>NO SE PUDO USAR SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>NO SE PUDO VOLVER A ENVIAR</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>ERROR AL INICIAR EL MOTOR SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>INICIO DE SESIÓN DENEGADO</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>ARCHIVO TFTP NO ENCONTRADO</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>ACCESO TFTP DENEGADO</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>DISCO REMOTO LLENO</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>OPERACIÓN TFTP NO VÁLIDA</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TRANSFERENCIA TFTP DESCONOCIDA</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>EL ARCHIVO REMOTO YA EXISTE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>USUARIO TFTP DESCONOCIDO</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>ERROR DE CONVERSIÓN</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>CONVERSIÓN NECESARIA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>ARCHIVO DE AUTORIDADES SSL NO VÁLIDO</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>ARCHIVO REMOTO NO ENCONTRADO</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>ERROR DE SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>ERROR AL CERRAR SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>CONEXIÓN NO PREPARADA</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>LISTA DE REVOCACIÓN SSL NO VÁLIDA</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>ERROR DEL EMISOR SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>ERROR DE FTP PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>ERROR DE SECUENCIA RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>ERROR DE SESIÓN RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>LISTA DE ARCHIVOS FTP NO VÁLIDA</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>ERROR EN UN FRAGMENTO</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>NO HAY CONEXIÓN DISPONIBLE</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>LA CLAVE SSL NO COINCIDE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>ESTADO DEL CERTIFICADO SSL NO VÁLIDO</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>ERROR DE FLUJO HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>LLAMADA ANIDADA NO PERMITIDA</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>ERROR DE AUTENTICACIÓN</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEMA DE HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>ERROR DE CONEXIÓN QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>NO SE PUDO ABRIR EL ARCHIVO</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>ERROR INTERNO</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ERROR DE DESCARGA</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>NO SE PUDO LEER LA DIRECCIÓN</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>SOLICITUD NO VÁLIDA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>NO AUTORIZADO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>ACCESO PROHIBIDO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>ARCHIVO NO ENCONTRADO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>MÉTODO NO PERMITIDO (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>NO ACEPTABLE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>SE REQUIERE AUTENTICACIÓN DEL PROXY (HTTP)</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>YA NO ESTÁ DISPONIBLE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>CONDICIÓN PREVIA NO CUMPLIDA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>DIRECCIÓN DEMASIADO LARGA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>ERROR INTERNO DEL SERVIDOR (HTTP)</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>EL SERVIDOR NO ADMITE LA SOLICITUD (HTTP)</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>ERROR DE PUERTA DE ENLACE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>SERVICIO NO DISPONIBLE (HTTP)</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>DESCONOCIDO</translation>
    </message>
</context>
<context>
    <name>obs_record_handle</name>
    <message>
        <source>The picture of the recording could not be drawn.</source>
        <translation>No se pudo dibujar la imagen de la grabación.</translation>
    </message>
</context>
<context>
    <name>output_device_settingClass</name>
    <message>
        <source>Sound devices</source>
        <translation>Dispositivos de sonido</translation>
    </message>
</context>
<context>
    <name>pin_canvas</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Captura de pantalla fijada</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <source>Exit program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Detener (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Hacer captura</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
What was recorded until then has been kept.</source>
        <translation>La grabación tuvo que detenerse: %1
Lo grabado hasta entonces se ha conservado.</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
Nothing could be recorded.</source>
        <translation>La grabación tuvo que detenerse: %1
No se pudo grabar nada.</translation>
    </message>
    <message>
        <source>The recording left nothing that plays, so no file was kept.</source>
        <translation>La grabación no dejó nada que se pueda reproducir, así que no se ha conservado ningún archivo.</translation>
    </message>
    <message>
        <source>Control bar</source>
        <translation>Barra de control</translation>
    </message>
</context>
<context>
    <name>record_crop</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>File name already exists, please enter again.</source>
        <translation>El nombre de archivo ya existe, escriba otro.</translation>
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
        <translation>Completa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Mostrar marco</translation>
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
        <translation>El área %1 x %2 en %3, %4 no está en ninguna pantalla conectada. No se ha grabado nada.</translation>
    </message>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Mueva la cámara dentro de la zona seleccionada.</translation>
    </message>
</context>
<context>
    <name>record_file_list</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>¿Seguro que quiere vaciar la lista?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This file might have been renamed, moved, or deleted. Do you want to remove it?</source>
        <translation>Puede que el archivo se haya renombrado, movido o eliminado. ¿Quiere quitarlo?</translation>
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
        <translation>Hay una grabación en curso. ¿Seguro que quiere salir? (Lo grabado hasta ahora se conservará.)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is currently a recording schedule open, are you sure to start anew recording (if the recording plan time range is within the new recording,the recording plan will be dicarded.</source>
        <translation>Hay una grabación programada activa. ¿Iniciar igualmente una nueva grabación? (Si el periodo programado cae dentro de la nueva grabación, la programación se descartará.)</translation>
    </message>
    <message>
        <source>Recording the screen and global hot keys need an X11 session. Log out and choose an X11 (Xorg) session to use them.</source>
        <translation>La grabación de pantalla y los atajos globales necesitan una sesión X11. Cierre la sesión y elija una sesión X11 (Xorg).</translation>
    </message>
    <message>
        <source>Your settings and file list could not be opened. Recordings are still saved to the record folder, but changes will not be remembered.</source>
        <translation>No se pudieron abrir los ajustes ni la lista de archivos. Las grabaciones se siguen guardando en la carpeta de grabación, pero los cambios no se recordarán.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Another program has locked the file that holds your settings and file list. Quelmo waits a few seconds for it, to save your latest changes.</source>
        <translation>Otro programa ha bloqueado el archivo que guarda su configuración y su lista de archivos. Quelmo lo espera unos segundos para guardar sus últimos cambios.</translation>
    </message>
    <message>
        <source>Your latest changes to the settings, the file list or the tasks could not be saved: another program kept the file record.db locked.</source>
        <translation>No se han podido guardar sus últimos cambios en la configuración, la lista de archivos o las tareas: otro programa mantuvo bloqueado el archivo record.db.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be used: %2.
Recordings are saved in %3 instead.</source>
        <translation>No se puede usar la carpeta de grabación %1: %2.
Las grabaciones se guardan en %3 en su lugar.</translation>
    </message>
    <message>
        <source>The recording that was under way when Quelmo last ended left nothing that plays, so no file was kept.</source>
        <translation>La grabación que estaba en curso cuando Quelmo se cerró por última vez no dejó nada que se pueda reproducir, así que no se ha conservado ningún archivo.</translation>
    </message>
    <message>
        <source>Your settings and file list cannot be changed, because the file that holds them is read-only. Recordings are still saved to the record folder, but they will not be listed, and changes will not be remembered.</source>
        <translation>No se pueden cambiar los ajustes ni la lista de archivos, porque el archivo que los contiene es de solo lectura. Las grabaciones se siguen guardando en la carpeta de grabación, pero no se mostrarán en la lista y los cambios no se recordarán.</translation>
    </message>
    <message>
        <source>Quelmo cannot lock the folder of its file list, so it cannot tell whether another copy of it uses that folder, in another session or on another computer. Until it can, a recording that a crash cuts short is not added to the file list: its file stays in the record folder.</source>
        <translation>Quelmo no puede bloquear la carpeta de su lista de archivos, así que no puede saber si otra copia del programa usa esa carpeta, en otra sesión o en otro ordenador. Mientras no pueda, una grabación que un fallo interrumpa no se añade a la lista de archivos: su archivo se queda en la carpeta de grabación.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, ahora %2</translation>
    </message>
    <message>
        <source>These files in Quelmo&apos;s folders were not plain files of yours, but links, pipes, folders or other users&apos; files. Quelmo has moved each aside as it was, without opening it, and goes on without them:
%1</source>
        <translation>Estos archivos de las carpetas de Quelmo no eran archivos normales suyos, sino enlaces, tuberías, carpetas o archivos de otros usuarios. Quelmo ha apartado cada uno tal como estaba, sin abrirlo, y sigue sin ellos:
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
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Solo esta vez</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Tiempo de grabación</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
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
        <translation>Grabación terminada</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Salir de la app</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Task Scheduler</source>
        <translation>Programador de tareas</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Not available in this installation.</source>
        <translation>No disponible en esta instalación.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Cambiar ubicación</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Cámara web</translation>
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
        <translation>Captura</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Teleprompter</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>Subtítulos con IA</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Hotkey is registered by other applications:</source>
        <translation>Otra aplicación usa este atajo:</translation>
    </message>
    <message>
        <source>Do you want to change the hotkey now?</source>
        <translation>¿Quiere cambiar el atajo ahora?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>record_mdk_player</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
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
        <translation>Este archivo no se puede reproducir.</translation>
    </message>
</context>
<context>
    <name>record_microphone_box</name>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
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
        <translation>Grabando</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Fotogramas/s:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Show countdown before recording </source>
        <translation>Cuenta atrás antes de grabar </translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Beep on start recording</source>
        <translation>Pitido al empezar a grabar</translation>
    </message>
    <message>
        <source>Hide desktop icons when recording</source>
        <translation>Ocultar los iconos del escritorio al grabar</translation>
    </message>
    <message>
        <source>Auto hide the taskbar when recording</source>
        <translation>Ocultar la barra de tareas al grabar</translation>
    </message>
    <message>
        <source>Hide main interface when you take screenshot</source>
        <translation>Ocultar la ventana principal al hacer capturas</translation>
    </message>
    <message>
        <source>Auto open preview window and library interface when end
recording</source>
        <extracomment>Line breaks are free: a check box does not wrap its text, and the English needs one break to fit the page.</extracomment>
        <translation>Abrir la vista previa y la biblioteca al terminar la grabación</translation>
    </message>
    <message>
        <source>Enable hardware acceleration</source>
        <translation>Activar aceleración por hardware</translation>
    </message>
    <message>
        <source>Start/Stop recording:</source>
        <translation>Iniciar/detener grabación:</translation>
    </message>
    <message>
        <source>Hotkey is registered</source>
        <translation>El atajo ya está en uso</translation>
    </message>
    <message>
        <source>Pause/Resume recording:</source>
        <translation>Pausar/reanudar grabación:</translation>
    </message>
    <message>
        <source>Screen capture:</source>
        <translation>Captura de pantalla:</translation>
    </message>
    <message>
        <source>Open/Close webcam:</source>
        <translation>Activar/desactivar cámara web:</translation>
    </message>
    <message>
        <source>Enable/Disable drawing:</source>
        <translation>Activar/desactivar dibujo:</translation>
    </message>
    <message>
        <source>Open/Close spotlight:</source>
        <translation>Activar/desactivar foco:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Auto open the program on computer startup</source>
        <translation>Abrir el programa al iniciar el equipo</translation>
    </message>
    <message>
        <source>Main panel</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Cambiar ubicación</translation>
    </message>
    <message>
        <source>Tweak your shortcuts via keyboard and they&apos;ll be autosaved.</source>
        <translation>Cambie los atajos con el teclado; se guardan automáticamente.</translation>
    </message>
    <message>
        <source>If your device lacks hardware acceleration support,
this option won&apos;t be available.</source>
        <translation>Si su equipo no admite aceleración por hardware,
esta opción no estará disponible.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Monitor doesn&apos;t meet the chosen resolution. Select a different quality instead.</source>
        <translation>El monitor no alcanza la resolución elegida. Elija otra calidad.</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Sonido del sistema</translation>
    </message>
</context>
<context>
    <name>record_start</name>
    <message>
        <source>The screen that was chosen (%1 x %2 at %3, %4) is no longer connected. Nothing was recorded.</source>
        <translation>La pantalla elegida (%1 x %2 en %3, %4) ya no está conectada. No se ha grabado nada.</translation>
    </message>
    <message>
        <source>The recording could not be started. Please check your devices and the recording folder, and try again.</source>
        <translation>No se pudo iniciar la grabación. Compruebe sus dispositivos y la carpeta de grabación e inténtelo de nuevo.</translation>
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
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Solo esta vez</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Tiempo de grabación</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Grabación terminada</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Salir de la app</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Tarea %1</translation>
    </message>
</context>
<context>
    <name>record_task_item_widget</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thur</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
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
        <translation>¿Seguro que quiere eliminar la tarea?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>record_task_listClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Programador de tareas</translation>
    </message>
    <message>
        <source>click &quot;</source>
        <translation>Haga clic en «</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&quot; to create a new task.</source>
        <translation>» para crear una tarea nueva.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nueva tarea</translation>
    </message>
</context>
<context>
    <name>record_task_logic</name>
    <message>
        <source>The area of the scheduled task &quot;%1&quot; (%2 x %3 at %4, %5) lies on no connected screen. Nothing was recorded.</source>
        <translation>El área de la tarea programada «%1» (%2 x %3 en %4, %5) no está en ninguna pantalla conectada. No se ha grabado nada.</translation>
    </message>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>La pantalla no está disponible o está minimizada. ¿Continuar la grabación?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>The custom area (%1 x %2 at %3, %4) lies on no connected screen. Please choose the area again.</source>
        <translation>El área personalizada (%1 x %2 en %3, %4) no está en ninguna pantalla conectada. Vuelva a elegir el área.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please try again.</source>
        <translation>No se pudo guardar la tarea. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The start time cannot be less than the current time.</source>
        <translation>La hora de inicio no puede ser anterior a la actual.</translation>
    </message>
    <message>
        <source>This task overlaps with other tasks in time. Please reset.</source>
        <translation>Esta tarea coincide en el tiempo con otras. Vuelva a programarla.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>La grabación debe durar al menos 2 segundos.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Solo se pueden grabar tareas de menos de 24 horas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Personalizado (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sin sonido</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Programador de tareas</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nombre de la tarea</translation>
    </message>
    <message>
        <source>task1</source>
        <translation>task1</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Ajustes de hora</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thur</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Terminar tarea</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ajustes de grabación</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Zona de grabación</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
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
        <translation>Sonido del sistema</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Grabación terminada</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Countdown Timer for Recording Task</source>
        <translation>Cuenta atrás de la tarea de grabación</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Sin cámara web</translation>
    </message>
</context>
<context>
    <name>record_webcam_boxClass</name>
    <message>
        <source>Webcam</source>
        <translation>Cámara web</translation>
    </message>
</context>
<context>
    <name>record_webcam_frame</name>
    <message>
        <source>Webcam:</source>
        <translation>Cámara web:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Sonido del sistema:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Micrófono:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Cambiar ubicación</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Sin cámara web</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Sin resolución</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Sin micrófono</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Sin altavoz</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>There is no camera, so there is nothing to record. Connect one and open this window again.</source>
        <translation>No hay ninguna cámara, así que no hay nada que grabar. Conecte una y vuelva a abrir esta ventana.</translation>
    </message>
</context>
<context>
    <name>record_window_box</name>
    <message>
        <source>Select Window</source>
        <translation>Elegir ventana</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Elegir ventana</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on &quot;Select Window&quot; to lock your desired window.</source>
        <translation>Abra la ventana que quiere grabar y haga clic 
en «Elegir ventana» para fijarla.</translation>
    </message>
</context>
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Elegir ventana</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>La ventana elegida se ha cerrado. ¿Seguir grabando la pantalla completa?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>recorded_monitor</name>
    <message>
        <source>The screen being recorded (%1 x %2 at %3, %4) was disconnected or changed. The recording has stopped, and what was recorded until then is kept.</source>
        <translation>La pantalla que se grababa (%1 x %2 en %3, %4) se ha desconectado o ha cambiado. La grabación se ha detenido y se conserva lo grabado hasta entonces.</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <source>Select </source>
        <translation>Elegir </translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>Line and color</source>
        <translation>Línea y color</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>White board</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>Drawing tools</source>
        <translation>Herramientas de dibujo</translation>
    </message>
</context>
<context>
    <name>sort_list_widgetClass</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>source_popup_menuClass</name>
    <message>
        <source>Bring to front</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Resize to fit</source>
        <translation>Ajustar tamaño</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
</context>
<context>
    <name>spotlight_setttingClass</name>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Foco</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>Text and color</source>
        <translation>Texto y color</translation>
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
        <translation>Iniciar sesión</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Canvas size</source>
        <translation>Tamaño del lienzo</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Varias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
</context>
</TS>
