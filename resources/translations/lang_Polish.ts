<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>DownloadGuidePanel</name>
    <message>
        <source>Record  streaming videos</source>
        <translation>Nagrywaj wideo ze streamingu</translation>
    </message>
    <message>
        <source>Step 1: Access any streaming site and copy a video link.</source>
        <translation>Krok 1: otwórz serwis streamingowy i skopiuj link do wideo.</translation>
    </message>
    <message>
        <source>Step 2: Paste the URL in the search box and click &quot;&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;&quot;</source>
        <translation>Krok 2: wklej URL w pole wyszukiwania i kliknij „&lt;span style=&quot;color:#ff7d38;&quot;&gt;REC.&lt;/span&gt;”</translation>
    </message>
    <message>
        <source>Go Now</source>
        <translation>Przejdź</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>Video (%1)</source>
        <translation>Wideo (%1)</translation>
    </message>
    <message>
        <source>Audio (%1)</source>
        <translation>Dźwięk (%1)</translation>
    </message>
    <message>
        <source>search</source>
        <translation>szukaj</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;%1&quot;</source>
        <translation>Brak wyników dla „%1”</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Plik został usunięty!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Usuń też pobrany plik</translation>
    </message>
</context>
<context>
    <name>DownloadedWdClass</name>
    <message>
        <source>search</source>
        <translation>szukaj</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt;&#xa0;&gt;</source>
        <translation>&lt;u&gt;Zgłoś&lt;/u&gt;&#xa0;&gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Konwertowanie muzyki</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Łączenie wideo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Zakończ pobieranie</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Otwórz link w przeglądarce</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Usuń wszystkie zadania</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>Converting music...</source>
        <translation>Konwertowanie muzyki…</translation>
    </message>
    <message>
        <source>Merging video...</source>
        <translation>Łączenie wideo…</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Czy na pewno usunąć listę?</translation>
    </message>
</context>
<context>
    <name>DownloadingWdClass</name>
    <message>
        <source>File location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Uruchom wszystko</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Wstrzymaj wszystko</translation>
    </message>
</context>
<context>
    <name>ImageNewFunctionDialog</name>
    <message>
        <source>Help us decide what comes next</source>
        <translation>Pomóż nam zdecydować, co dalej</translation>
    </message>
    <message>
        <source>What features do you desire the most?</source>
        <translation>Jakich funkcji chcesz najbardziej?</translation>
    </message>
    <message>
        <source>Describe the features you would like, or give us feedback (optional).</source>
        <translation>Opisz funkcje, których chcesz, lub podziel się opinią (opcjonalnie).</translation>
    </message>
    <message>
        <source>Share your email for quick contact (optional).</source>
        <translation>Twój e-mail do szybkiego kontaktu (opcjonalnie).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Multi-Screen</source>
        <translation>Wiele ekranów</translation>
    </message>
    <message>
        <source>Device Recording</source>
        <translation>Nagrywanie urządzenia</translation>
    </message>
    <message>
        <source>Green-Screen</source>
        <translation>Zielony ekran</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>Napisy AI</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Dziękujemy za opinię.</translation>
    </message>
    <message>
        <source>Network error, please check your network connection</source>
        <translation>Błąd sieci, sprawdź połączenie</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error Code: %1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>Error Code(%1): %2</source>
        <translation>Kod błędu (%1): %2</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Ładowanie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>The URL you pasted is for a playlist, our app can&apos;t download playlists. Try another app.</source>
        <translation>Wklejony URL prowadzi do playlisty, a nasza aplikacja nie pobiera playlist. Spróbuj innej aplikacji.</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Pobierz aplikację</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Ten link wymaga zalogowania, aby pobrać. (Aplikacja nie może go pobrać; użyj do tego innej aplikacji.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is in a playlist. Only download it by Quelmo or try another app to get the entire playlist.</source>
        <translation>To wideo należy do playlisty. Quelmo pobierze tylko to wideo; całą playlistę pobierzesz inną aplikacją.</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>Due to various unsupported scenarios in the links, downloading is not feasible.</source>
        <translation>Ten link nie jest obsługiwany; pobranie jest niemożliwe.</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Jeśli pobieranie się nie uda, zgłoś nam problem. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Zgłoszenie trafi do zespołu wsparcia</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Opisz dokładnie problem (maks. 1000 znaków)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Twoje pytanie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Zostaw swój adres e-mail</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Twój e-mail (wymagany)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>E-mail nie może być pusty.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Błąd sieci. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produkt: %1</translation>
    </message>
    <message>
        <source>Os Version: %1</source>
        <translation>System operacyjny: %1</translation>
    </message>
    <message>
        <source>ErrorCode: %1</source>
        <translation>Kod błędu: %1</translation>
    </message>
    <message>
        <source>Url: %1</source>
        <translation>Adres: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Quality: %1</source>
        <translation>Jakość: %1</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Czy na pewno usunąć zaznaczony element?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Usuń też przekonwertowany plik</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Nazwa okna</translation>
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
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Bez dźwięku</translation>
    </message>
</context>
<context>
    <name>audio_advanced_optionsClass</name>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>System Sound</source>
        <translation>Dźwięk systemu</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Sound Quality</source>
        <translation>Jakość dźwięku</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Redukcja szumów</translation>
    </message>
    <message>
        <source>Sound enhancement</source>
        <translation>Poprawa dźwięku</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Taka nazwa pliku już istnieje!</translation>
    </message>
</context>
<context>
    <name>audio_extraction_frameClass</name>
    <message>
        <source>Audio Extraction</source>
        <translation>Wyodrębnianie dźwięku</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Wyodrębnij</translation>
    </message>
</context>
<context>
    <name>audio_source_card</name>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Bez dźwięku</translation>
    </message>
</context>
<context>
    <name>capture_range_bar</name>
    <message>
        <source>Select region</source>
        <translation>Wybierz obszar</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
</context>
<context>
    <name>capture_screen</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Click, hold and drag to capture a region.</source>
        <translation>Kliknij, przytrzymaj i przeciągnij, aby wybrać obszar.</translation>
    </message>
</context>
<context>
    <name>capturescreen_messageboxClass</name>
    <message>
        <source>Screenshot copied to clipboard.</source>
        <translation>Zrzut ekranu skopiowany do schowka.</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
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
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>Choose to record one or multiple windows.</source>
        <translation>Wybierz nagrywanie jednego lub kilku okien.</translation>
    </message>
    <message>
        <source>Adjust the selected window‘s proportion by dragging dashed lines in the preview.</source>
        <translation>Dopasuj rozmiar wybranego okna, przeciągając linie przerywane w podglądzie.</translation>
    </message>
</context>
<context>
    <name>crop_export_optionsClass</name>
    <message>
        <source>Export Options</source>
        <translation>Opcje eksportu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Zapisz w</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>crop_wait_widgetClass</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>custom_question_dialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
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
        <translation>Rozpocznij/zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Pause/Resume recording</source>
        <translation>Wstrzymaj/wznów nagrywanie</translation>
    </message>
</context>
<context>
    <name>device_lists</name>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Default Device</source>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>dotted_range_box</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>download_frame</name>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Czy na pewno wyczyścić listę?</translation>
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
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>Record streaming videos via URLs</source>
        <translation>Nagrywaj wideo ze streamingu przez URL</translation>
    </message>
    <message>
        <source>Paste the video link here. (1 URL per line. Wrap text by pressing Enter.)</source>
        <translation>Wklej tutaj link do wideo. (1 URL w wierszu; nowy wiersz klawiszem Enter.)</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>Nieprawidłowy URL, skopiuj URL taki jak:</translation>
    </message>
    <message>
        <source>The download engine yt-dlp is not installed, so nothing can be downloaded. Install the package yt-dlp, then open this page again.</source>
        <translation>Silnik pobierania yt-dlp nie jest zainstalowany, więc nie można niczego pobrać. Zainstaluj pakiet yt-dlp, a potem otwórz tę stronę ponownie.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>File location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Supported Sites</source>
        <translation>Obsługiwane serwisy</translation>
    </message>
    <message>
        <source>View All&#xa0;&gt;</source>
        <translation>Pokaż wszystko&#xa0;&gt;</translation>
    </message>
</context>
<context>
    <name>download_guidClass</name>
    <message>
        <source>Why is URL recording a step ahead?</source>
        <translation>Dlaczego nagrywanie przez URL jest lepsze?</translation>
    </message>
    <message>
        <source>Capture high-definition video directly</source>
        <translation>Nagrywaj wideo w jakości HD bezpośrednio</translation>
    </message>
    <message>
        <source>Perform concurrent batch recording tasks</source>
        <translation>Wykonuj kilka nagrań jednocześnie</translation>
    </message>
    <message>
        <source>Faster than standard recording methods</source>
        <translation>Szybciej niż zwykłe metody nagrywania</translation>
    </message>
    <message>
        <source>How to record streaming videos via URLs?</source>
        <translation>Jak nagrywać wideo ze streamingu przez URL?</translation>
    </message>
    <message>
        <source>Access any streaming site and copy a video link.</source>
        <translation>Otwórz serwis streamingowy i skopiuj link do wideo.</translation>
    </message>
    <message>
        <source>Paste the URL in the search box and click &quot;REC.&quot;</source>
        <translation>Wklej URL w pole wyszukiwania i kliknij „REC.”</translation>
    </message>
    <message>
        <source>Recording begins automatically, no further action required.</source>
        <translation>Nagrywanie zacznie się samo, nie musisz nic więcej robić.</translation>
    </message>
</context>
<context>
    <name>download_tab_widgetClass</name>
    <message>
        <source>Pre-Record</source>
        <translation>Nagrywanie wstępne</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Nagrane</translation>
    </message>
</context>
<context>
    <name>download_tip_widgetClass</name>
    <message>
        <source>File download completed.</source>
        <translation>Pobieranie zakończone.</translation>
    </message>
</context>
<context>
    <name>export_run</name>
    <message>
        <source>The file is being processed, would you like to stop exporting the video?</source>
        <translation>Plik jest przetwarzany. Czy przerwać eksport wideo?</translation>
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
        <source>Exported successfully!</source>
        <translation>Wyeksportowano!</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>The export failed.</source>
        <translation>Eksport się nie udał.</translation>
    </message>
</context>
<context>
    <name>folder_chooser</name>
    <message>
        <source>choose dir</source>
        <translation>wybierz folder</translation>
    </message>
</context>
<context>
    <name>help_us_translateClass</name>
    <message>
        <source>Can you help us translate Quelmo?</source>
        <translation>Pomożesz nam przetłumaczyć Quelmo?</translation>
    </message>
    <message>
        <source>Thank you for your interest in Quelmo. lt has been our goal to make our softwareas accessible as possible so that people who don&apos;t speak English can use it.</source>
        <translation>Dziękujemy za zainteresowanie Quelmo. Naszym celem jest, by program był jak najbardziej dostępny, także dla osób, które nie mówią po angielsku.</translation>
    </message>
    <message>
        <source>lt&apos;s an honor to have a community of translators that enjoy helping others tounderstand it. We would be happy to see Quelmo in your language.</source>
        <translation>To zaszczyt mieć społeczność tłumaczy, którzy chętnie pomagają innym go zrozumieć. Chętnie zobaczymy Quelmo w Twoim języku.</translation>
    </message>
    <message>
        <source>How to join us?</source>
        <translation>Jak do nas dołączyć?</translation>
    </message>
    <message>
        <source>1. Send an email to our support team for the Ul copywriting.
2. Translate and send it back to us.</source>
        <translation>1. Napisz do naszego wsparcia, aby otrzymać teksty interfejsu.
2. Przetłumacz je i odeślij do nas.</translation>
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
        <translation>Naciśnięcia klawiszy</translation>
    </message>
</context>
<context>
    <name>library_title_bar</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quelmo is already running for this user, in another session or on another computer. Only one can use your recordings and file list at a time: use that one, or quit it first.</source>
        <translation>Quelmo już działa dla tego użytkownika, w innej sesji lub na innym komputerze. Tylko jeden może naraz używać Twoich nagrań i listy plików: użyj tamtego albo najpierw go zamknij.</translation>
    </message>
</context>
<context>
    <name>mouse_setting</name>
    <message>
        <source>Choose Color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>mouse_settingClass</name>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Show mouse cursor</source>
        <translation>Pokazuj kursor myszy</translation>
    </message>
    <message>
        <source>Record mouse area</source>
        <translation>Nagrywaj obszar wokół myszy</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Record mouse clicks</source>
        <translation>Nagrywaj kliknięcia myszy</translation>
    </message>
    <message>
        <source>left button:</source>
        <translation>Lewy przycisk:</translation>
    </message>
    <message>
        <source>Right button:</source>
        <translation>Prawy przycisk:</translation>
    </message>
    <message>
        <source>Capture keystrokes</source>
        <translation>Pokazuj naciśnięcia klawiszy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>music_animation</name>
    <message>
        <source>Audio Display</source>
        <translation>Wizualizacja dźwięku</translation>
    </message>
</context>
<context>
    <name>network_errors</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>NIEOBSŁUGIWANY PROTOKÓŁ</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>BŁĄD INICJALIZACJI</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>NIEPRAWIDŁOWY ADRES</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>NIEWBUDOWANE</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>NIE MOŻNA ODNALEŹĆ SERWERA PROXY</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>NIE MOŻNA ODNALEŹĆ SERWERA</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>NIE MOŻNA NAWIĄZAĆ POŁĄCZENIA</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>NIEOCZEKIWANA ODPOWIEDŹ SERWERA</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>ODMOWA DOSTĘPU ZDALNEGO</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>BŁĄD AKCEPTACJI FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>NIEOCZEKIWANA ODPOWIEDŹ FTP NA HASŁO</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>PRZEKROCZONO CZAS AKCEPTACJI FTP</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>NIEOCZEKIWANA ODPOWIEDŹ FTP PASV</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>NIEOCZEKIWANY FORMAT FTP 227</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>NIE MOŻNA USTALIĆ SERWERA FTP</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>PROBLEM Z HTTP2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>NIE MOŻNA USTAWIĆ TYPU FTP</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>NIEPEŁNY PLIK</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>NIE MOŻNA POBRAĆ PLIKU FTP</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>PRZESTARZAŁY 20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>BŁĄD POLECENIA SERWERA</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>SERWER HTTP ZWRÓCIŁ BŁĄD</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>BŁĄD ZAPISU</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>PRZESTARZAŁY 24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>BŁĄD WYSYŁANIA</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>BŁĄD ODCZYTU</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>BRAK PAMIĘCI</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>PRZEKROCZONO CZAS OPERACJI</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>PRZESTARZAŁY 29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>BŁĄD PORTU FTP</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>NIE MOŻNA WZNOWIĆ PRZEZ FTP</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>PRZESTARZAŁY 32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>BŁĄD ZAKRESU</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>BŁĄD HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>NIE MOŻNA WZNOWIĆ POBIERANIA</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>NIE MOŻNA ODCZYTAĆ PLIKU</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>NIE MOŻNA POWIĄZAĆ Z LDAP</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>BŁĄD WYSZUKIWANIA LDAP</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>PRZESTARZAŁY 40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>NIE ZNALEZIONO FUNKCJI</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>PRZERWANE PRZEZ PROGRAM</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>NIEPRAWIDŁOWY ARGUMENT FUNKCJI</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>PRZESTARZAŁY 44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>BŁĄD INTERFEJSU SIECIOWEGO</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>PRZESTARZAŁY 46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>ZBYT WIELE PRZEKIEROWAŃ</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>NIEZNANA OPCJA</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>BŁĘDNA SKŁADNIA OPCJI TELNET</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>PRZESTARZAŁY 50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>PRZESTARZAŁY 51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>NIE OTRZYMANO ODPOWIEDZI</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>NIE ZNALEZIONO SILNIKA SSL</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>NIE MOŻNA USTAWIĆ SILNIKA SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>BŁĄD WYSYŁANIA DANYCH</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>BŁĄD ODBIORU DANYCH</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>PRZESTARZAŁY 57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>PROBLEM Z CERTYFIKATEM SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SZYFR SSL NIEDOSTĘPNY</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>WERYFIKACJA SERWERA NIE POWIODŁA SIĘ</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>NIEPRAWIDŁOWE KODOWANIE TREŚCI</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>NIEPRAWIDŁOWY ADRES LDAP</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>PRZEKROCZONO ROZMIAR PLIKU</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>NIE MOŻNA UŻYĆ SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>NIE MOŻNA WYSŁAĆ PONOWNIE</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>BŁĄD INICJALIZACJI SILNIKA SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ODMOWA LOGOWANIA</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>NIE ZNALEZIONO PLIKU TFTP</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>ODMOWA DOSTĘPU TFTP</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>ZDALNY DYSK JEST PEŁNY</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>NIEDOZWOLONA OPERACJA TFTP</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>NIEZNANY TRANSFER TFTP</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>ZDALNY PLIK JUŻ ISTNIEJE</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>NIEZNANY UŻYTKOWNIK TFTP</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>BŁĄD KONWERSJI</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>WYMAGANA KONWERSJA</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>NIEPRAWIDŁOWY PLIK URZĘDÓW CERTYFIKACJI SSL</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>NIE ZNALEZIONO ZDALNEGO PLIKU</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>BŁĄD SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>BŁĄD ZAMYKANIA SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>POŁĄCZENIE NIEGOTOWE</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>NIEPRAWIDŁOWA LISTA UNIEWAŻNIEŃ SSL</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>BŁĄD WYSTAWCY SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>BŁĄD FTP PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>BŁĄD SEKWENCJI RTSP</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>BŁĄD SESJI RTSP</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>NIEPRAWIDŁOWA LISTA PLIKÓW FTP</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>BŁĄD FRAGMENTU</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>BRAK DOSTĘPNEGO POŁĄCZENIA</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>KLUCZ SSL NIE PASUJE</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>NIEPRAWIDŁOWY STAN CERTYFIKATU SSL</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>BŁĄD STRUMIENIA HTTP2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>NIEDOZWOLONE WYWOŁANIE ZAGNIEŻDŻONE</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>BŁĄD UWIERZYTELNIANIA</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>PROBLEM Z HTTP3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>BŁĄD POŁĄCZENIA QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>NIE MOŻNA OTWORZYĆ PLIKU</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>BŁĄD WEWNĘTRZNY</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>BŁĄD POBIERANIA</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>NIE MOŻNA ODCZYTAĆ ADRESU</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>NIEPRAWIDŁOWE ŻĄDANIE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>BRAK AUTORYZACJI (HTTP)</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>DOSTĘP ZABRONIONY (HTTP)</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>NIE ZNALEZIONO PLIKU (HTTP)</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>METODA NIEDOZWOLONA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>NIEAKCEPTOWALNE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>WYMAGANE UWIERZYTELNIENIE PROXY (HTTP)</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>JUŻ NIEDOSTĘPNE (HTTP)</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>NIESPEŁNIONY WARUNEK WSTĘPNY (HTTP)</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>ZBYT DŁUGI ADRES (HTTP)</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>WEWNĘTRZNY BŁĄD SERWERA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>SERWER NIE OBSŁUGUJE ŻĄDANIA (HTTP)</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>BŁĄD BRAMY (HTTP)</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>USŁUGA NIEDOSTĘPNA (HTTP)</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>NIEZNANY</translation>
    </message>
</context>
<context>
    <name>obs_record_handle</name>
    <message>
        <source>The picture of the recording could not be drawn.</source>
        <translation>Nie udało się narysować obrazu nagrania.</translation>
    </message>
</context>
<context>
    <name>output_device_settingClass</name>
    <message>
        <source>Sound devices</source>
        <translation>Urządzenia dźwiękowe</translation>
    </message>
</context>
<context>
    <name>pin_canvas</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>pin_canvasClass</name>
    <message>
        <source>Pinned screenshot</source>
        <translation>Przypięty zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>play_list_menuClass</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Kompresuj</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Wyodrębnij dźwięk</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>quit_msgboxClass</name>
    <message>
        <source>Exit program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>record_control_bar</name>
    <message>
        <source>Pause (%1)</source>
        <translation>Pauza (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Stop (%1)</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Zrób zrzut ekranu</translation>
    </message>
    <message>
        <source>Auto stop</source>
        <translation>Autostop</translation>
    </message>
    <message>
        <source>Annotate</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
What was recorded until then has been kept.</source>
        <translation>Nagrywanie musiało się zatrzymać: %1
To, co nagrano do tej chwili, zostało zachowane.</translation>
    </message>
    <message>
        <source>The recording had to stop: %1
Nothing could be recorded.</source>
        <translation>Nagrywanie musiało zostać przerwane: %1
Nie udało się niczego nagrać.</translation>
    </message>
    <message>
        <source>The recording left nothing that plays, so no file was kept.</source>
        <translation>Nagranie nie pozostawiło niczego, co można odtworzyć, więc żaden plik nie został zachowany.</translation>
    </message>
    <message>
        <source>Control bar</source>
        <translation>Pasek sterowania</translation>
    </message>
</context>
<context>
    <name>record_crop</name>
    <message>
        <source>Crop</source>
        <translation>Kadruj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>File name already exists, please enter again.</source>
        <translation>Taka nazwa pliku już istnieje, wpisz inną.</translation>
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
        <translation>Pełny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>record_desktop_box</name>
    <message>
        <source>Screen Size</source>
        <translation>Rozmiar ekranu</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Select screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Display frame</source>
        <translation>Pokaż ramkę</translation>
    </message>
    <message>
        <source>screen %1</source>
        <translation>Ekran %1</translation>
    </message>
</context>
<context>
    <name>record_desktop_frame</name>
    <message>
        <source>The area %1 x %2 at %3, %4 lies on no connected screen. Nothing was recorded.</source>
        <translation>Obszar %1 x %2 w %3, %4 nie leży na żadnym podłączonym ekranie. Nic nie zostało nagrane.</translation>
    </message>
    <message>
        <source>You need to move the camera into the selection range.</source>
        <translation>Przesuń kamerę do zaznaczonego obszaru.</translation>
    </message>
</context>
<context>
    <name>record_file_list</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the list?</source>
        <translation>Czy na pewno wyczyścić listę?</translation>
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
        <source>This file might have been renamed, moved, or deleted. Do you want to remove it?</source>
        <translation>Plik mógł zostać przemianowany, przeniesiony lub usunięty. Czy usunąć go z listy?</translation>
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
        <translation>Trwa nagrywanie. Czy na pewno zamknąć program? (To, co już nagrano, zostanie zapisane.)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>There is currently a recording schedule open, are you sure to start anew recording (if the recording plan time range is within the new recording,the recording plan will be dicarded.</source>
        <translation>Aktywne jest zaplanowane nagrywanie. Czy mimo to rozpocząć nowe? (Jeśli zaplanowany czas mieści się w nowym nagraniu, plan zostanie odrzucony.)</translation>
    </message>
    <message>
        <source>Recording the screen and global hot keys need an X11 session. Log out and choose an X11 (Xorg) session to use them.</source>
        <translation>Nagrywanie ekranu i globalne skróty wymagają sesji X11. Wyloguj się i wybierz sesję X11 (Xorg).</translation>
    </message>
    <message>
        <source>Your settings and file list could not be opened. Recordings are still saved to the record folder, but changes will not be remembered.</source>
        <translation>Nie udało się otworzyć ustawień ani listy plików. Nagrania nadal trafiają do folderu nagrań, ale zmiany nie zostaną zapamiętane.</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Another program has locked the file that holds your settings and file list. Quelmo waits a few seconds for it, to save your latest changes.</source>
        <translation>Inny program zablokował plik z ustawieniami i listą plików. Quelmo czeka na niego kilka sekund, aby zapisać ostatnie zmiany.</translation>
    </message>
    <message>
        <source>Your latest changes to the settings, the file list or the tasks could not be saved: another program kept the file record.db locked.</source>
        <translation>Nie udało się zapisać ostatnich zmian w ustawieniach, liście plików lub zadaniach: inny program trzymał plik record.db zablokowany.</translation>
    </message>
    <message>
        <source>The record folder %1 cannot be used: %2.
Recordings are saved in %3 instead.</source>
        <translation>Nie można użyć folderu nagrań %1: %2.
Nagrania są zapisywane zamiast tego w %3.</translation>
    </message>
    <message>
        <source>The recording that was under way when Quelmo last ended left nothing that plays, so no file was kept.</source>
        <translation>Nagranie, które trwało, gdy Quelmo ostatnio się zakończyło, nie pozostawiło niczego, co można odtworzyć, więc żaden plik nie został zachowany.</translation>
    </message>
    <message>
        <source>Your settings and file list cannot be changed, because the file that holds them is read-only. Recordings are still saved to the record folder, but they will not be listed, and changes will not be remembered.</source>
        <translation>Nie można zmienić ustawień ani listy plików, ponieważ plik, w którym są zapisane, jest tylko do odczytu. Nagrania nadal trafiają do folderu nagrań, ale nie pojawią się na liście, a zmiany nie zostaną zapamiętane.</translation>
    </message>
    <message>
        <source>Quelmo cannot lock the folder of its file list, so it cannot tell whether another copy of it uses that folder, in another session or on another computer. Until it can, a recording that a crash cuts short is not added to the file list: its file stays in the record folder.</source>
        <translation>Quelmo nie może zablokować folderu swojej listy plików, więc nie może stwierdzić, czy inna kopia programu używa tego folderu, w innej sesji lub na innym komputerze. Dopóki nie będzie to możliwe, nagranie przerwane przez awarię nie jest dodawane do listy plików: jego plik pozostaje w folderze nagrań.</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, teraz %2</translation>
    </message>
    <message>
        <source>These files in Quelmo&apos;s folders were not plain files of yours, but links, pipes, folders or other users&apos; files. Quelmo has moved each aside as it was, without opening it, and goes on without them:
%1</source>
        <translation>Te pliki w folderach Quelmo nie były zwykłymi plikami użytkownika, lecz dowiązaniami, potokami, folderami lub plikami innych użytkowników. Quelmo odłożył każdy z nich na bok bez otwierania i bez zmian i działa dalej bez nich:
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
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>Autostop</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Tylko tym razem</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Warunek</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Czas nagrywania</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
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
        <translation>Nagrywanie zakończone</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>Task Scheduler</source>
        <translation>Harmonogram zadań</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Not available in this installation.</source>
        <translation>Niedostępne w tej instalacji.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Zmień lokalizację</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Teleprompter</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>AI Subtitles</source>
        <translation>Napisy AI</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Wkrótce</translation>
    </message>
    <message>
        <source>Hotkey is registered by other applications:</source>
        <translation>Skrót jest zajęty przez inną aplikację:</translation>
    </message>
    <message>
        <source>Do you want to change the hotkey now?</source>
        <translation>Czy zmienić skrót teraz?</translation>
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
        <source>Help Center</source>
        <translation>Centrum pomocy</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O nas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>record_mdk_player</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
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
        <translation>Nie można odtworzyć tego pliku.</translation>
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
        <translation>Nagrywanie</translation>
    </message>
</context>
<context>
    <name>record_setting</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation>Format wyjściowy:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Frame rate:</source>
        <translation>Liczba klatek:</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Przepływność:</translation>
    </message>
    <message>
        <source>Sample rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Show countdown before recording </source>
        <translation>Odliczanie przed nagrywaniem </translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Beep on start recording</source>
        <translation>Sygnał dźwiękowy na start nagrywania</translation>
    </message>
    <message>
        <source>Hide desktop icons when recording</source>
        <translation>Ukrywaj ikony pulpitu podczas nagrywania</translation>
    </message>
    <message>
        <source>Auto hide the taskbar when recording</source>
        <translation>Ukrywaj pasek zadań podczas nagrywania</translation>
    </message>
    <message>
        <source>Hide main interface when you take screenshot</source>
        <translation>Ukrywaj okno główne przy zrzucie ekranu</translation>
    </message>
    <message>
        <source>Auto open preview window and library interface when end
recording</source>
        <extracomment>Line breaks are free: a check box does not wrap its text, and the English needs one break to fit the page.</extracomment>
        <translation>Po nagraniu otwieraj podgląd i bibliotekę</translation>
    </message>
    <message>
        <source>Enable hardware acceleration</source>
        <translation>Włącz akcelerację sprzętową</translation>
    </message>
    <message>
        <source>Start/Stop recording:</source>
        <translation>Start/stop nagrywania:</translation>
    </message>
    <message>
        <source>Hotkey is registered</source>
        <translation>Skrót jest już zajęty</translation>
    </message>
    <message>
        <source>Pause/Resume recording:</source>
        <translation>Pauza/wznowienie nagrywania:</translation>
    </message>
    <message>
        <source>Screen capture:</source>
        <translation>Zrzut ekranu:</translation>
    </message>
    <message>
        <source>Open/Close webcam:</source>
        <translation>Włącz/wyłącz kamerę:</translation>
    </message>
    <message>
        <source>Enable/Disable drawing:</source>
        <translation>Włącz/wyłącz rysowanie:</translation>
    </message>
    <message>
        <source>Open/Close spotlight:</source>
        <translation>Włącz/wyłącz reflektor:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Auto open the program on computer startup</source>
        <translation>Uruchamiaj program przy starcie komputera</translation>
    </message>
    <message>
        <source>Main panel</source>
        <translation>Okno główne</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Zmień lokalizację</translation>
    </message>
    <message>
        <source>Tweak your shortcuts via keyboard and they&apos;ll be autosaved.</source>
        <translation>Zmieniaj skróty klawiaturą; zapisują się automatycznie.</translation>
    </message>
    <message>
        <source>If your device lacks hardware acceleration support,
this option won&apos;t be available.</source>
        <translation>Jeśli urządzenie nie obsługuje akceleracji sprzętowej,
ta opcja nie będzie dostępna.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Monitor doesn&apos;t meet the chosen resolution. Select a different quality instead.</source>
        <translation>Monitor nie obsługuje wybranej rozdzielczości. Wybierz inną jakość.</translation>
    </message>
</context>
<context>
    <name>record_sound_box</name>
    <message>
        <source>System Sound</source>
        <translation>Dźwięk systemu</translation>
    </message>
</context>
<context>
    <name>record_start</name>
    <message>
        <source>The screen that was chosen (%1 x %2 at %3, %4) is no longer connected. Nothing was recorded.</source>
        <translation>Wybrany ekran (%1 x %2 w %3, %4) nie jest już podłączony. Nic nie zostało nagrane.</translation>
    </message>
    <message>
        <source>The recording could not be started. Please check your devices and the recording folder, and try again.</source>
        <translation>Nie udało się rozpocząć nagrywania. Sprawdź urządzenia i folder nagrań, a potem spróbuj ponownie.</translation>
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
        <translation>Autostop</translation>
    </message>
    <message>
        <source>Only this time</source>
        <translation>Tylko tym razem</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Warunek</translation>
    </message>
    <message>
        <source>Recording time</source>
        <translation>Czas nagrywania</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Nagrywanie zakończone</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Exit App</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Zadanie %1</translation>
    </message>
</context>
<context>
    <name>record_task_item_widget</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thur</source>
        <translation>Czw</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sob</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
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
        <translation>Czy na pewno usunąć zadanie?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>record_task_listClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Harmonogram zadań</translation>
    </message>
    <message>
        <source>click &quot;</source>
        <translation>Kliknij „</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>&quot; to create a new task.</source>
        <translation>”, aby utworzyć nowe zadanie.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Nowe zadanie</translation>
    </message>
</context>
<context>
    <name>record_task_logic</name>
    <message>
        <source>The area of the scheduled task &quot;%1&quot; (%2 x %3 at %4, %5) lies on no connected screen. Nothing was recorded.</source>
        <translation>Obszar zaplanowanego zadania „%1” (%2 x %3 w %4, %5) nie leży na żadnym podłączonym ekranie. Nic nie zostało nagrane.</translation>
    </message>
    <message>
        <source>Failed to get desktop screenor minimized to continue recording?</source>
        <translation>Ekran jest niedostępny lub zminimalizowany. Kontynuować nagrywanie?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>record_task_setting</name>
    <message>
        <source>The custom area (%1 x %2 at %3, %4) lies on no connected screen. Please choose the area again.</source>
        <translation>Własny obszar (%1 x %2 w %3, %4) nie leży na żadnym podłączonym ekranie. Wybierz obszar ponownie.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please try again.</source>
        <translation>Nie udało się zapisać zadania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The start time cannot be less than the current time.</source>
        <translation>Czas rozpoczęcia nie może być wcześniejszy niż bieżący.</translation>
    </message>
    <message>
        <source>This task overlaps with other tasks in time. Please reset.</source>
        <translation>To zadanie pokrywa się w czasie z innymi. Ustaw je ponownie.</translation>
    </message>
    <message>
        <source>Please ensure a recording duration of at least 2 seconds.</source>
        <translation>Nagranie musi trwać co najmniej 2 sekundy.</translation>
    </message>
    <message>
        <source>Only tasks lasting less than 24 hours can be recorded.</source>
        <translation>Można nagrywać tylko zadania krótsze niż 24 godziny.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Custom (x:%1, y:%2, %3x%4)</source>
        <translation>Niestandardowy (x:%1, y:%2, %3x%4)</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Bez dźwięku</translation>
    </message>
</context>
<context>
    <name>record_task_settingClass</name>
    <message>
        <source>Task Scheduler</source>
        <translation>Harmonogram zadań</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nazwa zadania</translation>
    </message>
    <message>
        <source>task1</source>
        <translation>task1</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Ustawienia czasu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tues</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thur</source>
        <translation>Czw</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sob</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Zakończ zadanie</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Czas zakończenia</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ustawienia nagrywania</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Obszar nagrywania</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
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
        <translation>Dźwięk systemu</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>Po nagraniu</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help &amp; Support</source>
        <translation>Pomoc i wsparcie</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Countdown Timer for Recording Task</source>
        <translation>Odliczanie zadania nagrywania</translation>
    </message>
</context>
<context>
    <name>record_webcam_box</name>
    <message>
        <source>Without Webcam</source>
        <translation>Bez kamery</translation>
    </message>
</context>
<context>
    <name>record_webcam_boxClass</name>
    <message>
        <source>Webcam</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>record_webcam_frame</name>
    <message>
        <source>Webcam:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>System Sound:</source>
        <translation>Dźwięk systemu:</translation>
    </message>
    <message>
        <source>Microphone:</source>
        <translation>Mikrofon:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Change File Location</source>
        <translation>Zmień lokalizację</translation>
    </message>
    <message>
        <source>Without Webcam</source>
        <translation>Bez kamery</translation>
    </message>
    <message>
        <source>Without Resolution</source>
        <translation>Bez rozdzielczości</translation>
    </message>
    <message>
        <source>Without Microphone</source>
        <translation>Bez mikrofonu</translation>
    </message>
    <message>
        <source>Without Speaker</source>
        <translation>Bez głośnika</translation>
    </message>
    <message>
        <source>Without Sound</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>There is no camera, so there is nothing to record. Connect one and open this window again.</source>
        <translation>Brak kamery, więc nie ma czego nagrywać. Podłącz kamerę i otwórz to okno ponownie.</translation>
    </message>
</context>
<context>
    <name>record_window_box</name>
    <message>
        <source>Select Window</source>
        <translation>Wybierz okno</translation>
    </message>
    <message>
        <source>Select window</source>
        <translation>Wybierz okno</translation>
    </message>
    <message>
        <source>Open the window that requires recording, and click 
on &quot;Select Window&quot; to lock your desired window.</source>
        <translation>Otwórz okno do nagrania i kliknij 
„Wybierz okno”, aby je zablokować.</translation>
    </message>
</context>
<context>
    <name>record_window_frame</name>
    <message>
        <source>Select window</source>
        <translation>Wybierz okno</translation>
    </message>
    <message>
        <source>With the chosen window closed, whether to keep recording the full screen?</source>
        <translation>Wybrane okno zostało zamknięte. Nagrywać dalej cały ekran?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>recorded_monitor</name>
    <message>
        <source>The screen being recorded (%1 x %2 at %3, %4) was disconnected or changed. The recording has stopped, and what was recorded until then is kept.</source>
        <translation>Nagrywany ekran (%1 x %2 w %3, %4) został odłączony lub zmieniony. Nagrywanie zostało zatrzymane, a to, co nagrano do tej pory, zostaje zachowane.</translation>
    </message>
</context>
<context>
    <name>select_dev_menuClass</name>
    <message>
        <source>Select </source>
        <translation>Wybierz </translation>
    </message>
</context>
<context>
    <name>shape_color_ctrl_pannelClass</name>
    <message>
        <source>Line and color</source>
        <translation>Linia i kolor</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panel</name>
    <message>
        <source>Mouse cursor</source>
        <translation>Kursor myszy</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Wyróżnij</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numeracja</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mozaika</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>White board</source>
        <translation>Tablica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>shape_ctrl_panelClass</name>
    <message>
        <source>Drawing tools</source>
        <translation>Narzędzia rysowania</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
</context>
<context>
    <name>source_popup_menuClass</name>
    <message>
        <source>Bring to front</source>
        <translation>Przesuń do przodu</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Przesuń do tyłu</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Na wierzch</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Na spód</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Resize to fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Rozmieść</translation>
    </message>
</context>
<context>
    <name>spotlight_setttingClass</name>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
    </message>
</context>
<context>
    <name>text_color_ctrl_pannelClass</name>
    <message>
        <source>Text and color</source>
        <translation>Tekst i kolor</translation>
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
        <translation>Zaloguj</translation>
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
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Canvas size</source>
        <translation>Rozmiar płótna</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Jedno</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Kilka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
</context>
</TS>
