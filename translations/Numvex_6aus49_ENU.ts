<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>numvex::TActionLine</name>
    <message>
        <source>Обновить рейтинг</source>
        <translation>Refresh ratings</translation>
    </message>
    <message>
        <source>Экспорт рейтинга в CSV-файл</source>
        <translation>Export ratings to a CSV file</translation>
    </message>
    <message>
        <source>Экспорт рейтинга в Microsoft Excel</source>
        <translation>Export ratings to Microsoft Excel</translation>
    </message>
    <message>
        <source>Ожидаемые значения совпадений</source>
        <translation>Expected match counts</translation>
    </message>
    <message>
        <source>Абсолютные значения эффективности</source>
        <translation>Absolute efficiency</translation>
    </message>
    <message>
        <source>Относительные значения эффективности</source>
        <translation>Relative efficiency</translation>
    </message>
    <message>
        <source>График совпадений ставок</source>
        <translation>Chart of stake matches</translation>
    </message>
    <message>
        <source>График профита ставок</source>
        <translation>Chart of stake profit</translation>
    </message>
    <message>
        <source>Количество совпадений</source>
        <translation>Match counts</translation>
    </message>
    <message>
        <source>Сделать ставку</source>
        <translation>Place a stake</translation>
    </message>
    <message>
        <source>Сделать случайную ставку</source>
        <translation>Place a random stake</translation>
    </message>
    <message>
        <source>Сделать ставки для выделенных комбинаций</source>
        <translation>Stake the selected combinations</translation>
    </message>
    <message>
        <source>Сделать ставки для всех комбинаций</source>
        <translation>Stake all combinations</translation>
    </message>
    <message>
        <source>Cистемная игра по списку системы</source>
        <translation>System play over the whole system</translation>
    </message>
    <message>
        <source>Cистемная игра по списку комбинаций</source>
        <translation>System play over the combination list</translation>
    </message>
    <message>
        <source>Проверить ставки</source>
        <translation>Check stakes</translation>
    </message>
    <message>
        <source>Удалить ставку</source>
        <translation>Delete stake</translation>
    </message>
    <message>
        <source>Удалить по условию</source>
        <translation>Delete by condition</translation>
    </message>
    <message>
        <source>Удалить все ставки</source>
        <translation>Delete all stakes</translation>
    </message>
    <message>
        <source>Суммарный профит по тиражам</source>
        <translation>Total profit by draw</translation>
    </message>
    <message>
        <source>Экспорт ставок в Microsoft Excel</source>
        <translation>Export stakes to Microsoft Excel</translation>
    </message>
    <message>
        <source>Журналы ставок</source>
        <translation>Stake logs</translation>
    </message>
    <message>
        <source>Прокручивать список при добавлении</source>
        <translation>Scroll the list when adding</translation>
    </message>
    <message>
        <source>Проверять ставки после каждой строки сценария</source>
        <translation>Check stakes after every scenario line</translation>
    </message>
    <message>
        <source>Удалить журналы ставок</source>
        <translation>Delete stake logs</translation>
    </message>
    <message>
        <source>Системная игра</source>
        <translation>System play</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Добавить из файла</source>
        <translation>Add from file</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Параметры proxy-сервера</source>
        <translation>Proxy server settings</translation>
    </message>
    <message>
        <source>Загрузка</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Оставить выделенные</source>
        <translation>Keep selected</translation>
    </message>
    <message>
        <source>Удалить выделенные</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Описание статистики</source>
        <translation>Statistic description</translation>
    </message>
    <message>
        <source>Избранные статистики</source>
        <translation>Favourite statistics</translation>
    </message>
    <message>
        <source>Экспорт статистики в Microsoft Excel</source>
        <translation>Export statistics to Microsoft Excel</translation>
    </message>
    <message>
        <source>Использовать сравнение с полным набором комбинаций</source>
        <translation>Compare with the full set of combinations</translation>
    </message>
    <message>
        <source>График идеального распределения</source>
        <translation>Ideal distribution line</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Формулы шинковки</source>
        <translation>Shredding formulas</translation>
    </message>
    <message>
        <source>Экспорт в Microsoft Excel</source>
        <translation>Export to Microsoft Excel</translation>
    </message>
    <message>
        <source>Поиск обновлений</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Выделять каналы в карте тиражей</source>
        <translation>Colour channels in the draw card</translation>
    </message>
    <message>
        <source>Выделять последовательности в карте тиражей</source>
        <translation>Colour sequences in the draw card</translation>
    </message>
    <message>
        <source>Градиентная раскраска схемы</source>
        <translation>Gradient colours in the layout</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>По запросу (по умолчанию)</source>
        <translation>On request (default)</translation>
    </message>
    <message>
        <source>Автоматически</source>
        <translation>Automatically</translation>
    </message>
    <message>
        <source>Отключено</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Автоматическое обновление</source>
        <translation>Automatic update</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сведения о тираже</source>
        <translation>Draw details</translation>
    </message>
    <message>
        <source>Импорт из CSV-файла</source>
        <translation>Import from a CSV file</translation>
    </message>
    <message>
        <source>Экспорт в CSV-файл</source>
        <translation>Export to a CSV file</translation>
    </message>
    <message>
        <source>Упорядочить MIN-&gt;MAX</source>
        <translation>Sort MIN-&gt;MAX</translation>
    </message>
    <message>
        <source>Генерировать</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Копировать в буфер</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Вставить из буфера</source>
        <translation>Paste from clipboard</translation>
    </message>
    <message>
        <source>Выделить все</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Исключить тиражи</source>
        <translation>Exclude draws</translation>
    </message>
    <message>
        <source>Проверить по архиву тиражей</source>
        <translation>Check against the draw archive</translation>
    </message>
    <message>
        <source>Количество уникальных номеров</source>
        <translation>Count of distinct numbers</translation>
    </message>
    <message>
        <source>Сведения о комбинации</source>
        <translation>Combination details</translation>
    </message>
    <message>
        <source>Выделять каналы в списке тиражей</source>
        <translation>Colour channels in the draw list</translation>
    </message>
    <message>
        <source>Выделять каналы в списке комбинаций</source>
        <translation>Colour channels in the combination list</translation>
    </message>
    <message>
        <source>Вкладка &quot;Графики&quot;</source>
        <translation>Tab &quot;Graphs&quot;</translation>
    </message>
    <message>
        <source>Вкладка &quot;Карта&quot;</source>
        <translation>Tab &quot;Card&quot;</translation>
    </message>
    <message>
        <source>Вкладка &quot;Схема&quot;</source>
        <translation>Tab &quot;Layout&quot;</translation>
    </message>
    <message>
        <source>Вкладка &quot;Неделя&quot;</source>
        <translation>Tab &quot;Week&quot;</translation>
    </message>
    <message>
        <source>Вкладка &quot;Регуляры&quot;</source>
        <translation>Tab &quot;Regular bets&quot;</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Сайт лотереи</source>
        <translation>Lottery website</translation>
    </message>
    <message>
        <source>Сайт программы</source>
        <translation>Program website</translation>
    </message>
    <message>
        <source>Блог</source>
        <translation>Blog</translation>
    </message>
    <message>
        <source>Канал YouTube</source>
        <translation>YouTube channel</translation>
    </message>
    <message>
        <source>Группа ВКонтакте</source>
        <translation>VK group</translation>
    </message>
    <message>
        <source>Группа в Одноклассниках</source>
        <translation>Odnoklassniki group</translation>
    </message>
    <message>
        <source>Канал Telegram</source>
        <translation>Telegram channel</translation>
    </message>
    <message>
        <source>Сайт автора</source>
        <translation>Author&#x27;s website</translation>
    </message>
    <message>
        <source>Об авторе</source>
        <translation>About the author</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Пересчитать рейтинг по текущим данным</source>
        <translation>Recalculate the ratings from the current data</translation>
    </message>
    <message>
        <source>Сохранить рейтинг в CSV-файле</source>
        <translation>Save the ratings in a CSV file</translation>
    </message>
    <message>
        <source>Показывать расчетные значения количества совпадений</source>
        <translation>Show the expected match counts</translation>
    </message>
    <message>
        <source>Показывать абсолютные изменения эффективности ставок</source>
        <translation>Show the absolute changes of stake efficiency</translation>
    </message>
    <message>
        <source>Показывать относительные изменения эффективности ставок</source>
        <translation>Show the relative changes of stake efficiency</translation>
    </message>
    <message>
        <source>Совпадения ставок выделенных строк рейтинга по тиражам</source>
        <translation>Matches of the stakes of the selected rating rows by draw</translation>
    </message>
    <message>
        <source>Профит ставок выделенных строк рейтинга по тиражам</source>
        <translation>Profit of the stakes of the selected rating rows by draw</translation>
    </message>
    <message>
        <source>Распределение количества совпадений выделенных строк рейтинга</source>
        <translation>Distribution of the match counts of the selected rating rows</translation>
    </message>
    <message>
        <source>Сделать ставку вручную</source>
        <translation>Place a stake by hand</translation>
    </message>
    <message>
        <source>Сделать ставку на случайную комбинацию из списка комбинаций</source>
        <translation>Stake a random combination of the combination list</translation>
    </message>
    <message>
        <source>Сделать ставки для выделенных комбинаций списка комбинаций</source>
        <translation>Stake the selected combinations of the combination list</translation>
    </message>
    <message>
        <source>Сделать ставки для всех комбинаций списка комбинаций</source>
        <translation>Stake all combinations of the combination list</translation>
    </message>
    <message>
        <source>Системная игра по всем комбинациям выбранной системы (даже если их нет в списке комбинаций)</source>
        <translation>System play over every combination of the chosen system (also those not in the combination list)</translation>
    </message>
    <message>
        <source>Системная игра только по комбинациям, которые есть и в системе и в списке комбинаций</source>
        <translation>System play only over combinations that are both in the system and in the combination list</translation>
    </message>
    <message>
        <source>Проверить ставки по архиву тиражей</source>
        <translation>Check the stakes against the draw archive</translation>
    </message>
    <message>
        <source>Удалить выделенные ставки</source>
        <translation>Delete the selected stakes</translation>
    </message>
    <message>
        <source>Удалить ставки по количеству совпадений</source>
        <translation>Delete stakes by their match count</translation>
    </message>
    <message>
        <source>Удалить все ставки из файла ставок</source>
        <translation>Delete every stake of the stakes file</translation>
    </message>
    <message>
        <source>Суммарный профит ставок по тиражам</source>
        <translation>Total profit of the stakes by draw</translation>
    </message>
    <message>
        <source>Экспорт списка ставок в Microsoft Excel</source>
        <translation>Export the stake list to Microsoft Excel</translation>
    </message>
    <message>
        <source>Записывать проверенные ставки в журналы по количеству совпадений</source>
        <translation>Write checked stakes to logs by match count</translation>
    </message>
    <message>
        <source>Переходить к последней ставке после добавления ставок</source>
        <translation>Go to the last stake after adding stakes</translation>
    </message>
    <message>
        <source>Проверять ставки после каждого варианта фильтров каждой строки сценария</source>
        <translation>Check stakes after every filter variant of every scenario line</translation>
    </message>
    <message>
        <source>Удалить все файлы журналов ставок</source>
        <translation>Delete every stake log file</translation>
    </message>
    <message>
        <source>Включить или выключить список систем</source>
        <translation>Turn the list of systems on or off</translation>
    </message>
    <message>
        <source>Перечитать список систем, сохраненных на компьютере</source>
        <translation>Read the systems stored on this computer again</translation>
    </message>
    <message>
        <source>Сохранить систему из текстового файла (шесть номеров позиций в строке)</source>
        <translation>Store a system from a text file (six position numbers per line)</translation>
    </message>
    <message>
        <source>Удалить выделенные системы с компьютера</source>
        <translation>Delete the selected systems from this computer</translation>
    </message>
    <message>
        <source>Настройка доступа к сети Интернет через proxy-сервер</source>
        <translation>Internet access through a proxy server</translation>
    </message>
    <message>
        <source>Загрузка архива тиражей с сайта лотереи</source>
        <translation>Download the draw archive from the lottery&#x27;s website</translation>
    </message>
    <message>
        <source>Пересчитать статистику по выбранным параметрам</source>
        <translation>Recalculate the statistics with the chosen parameters</translation>
    </message>
    <message>
        <source>В списке комбинаций оставить комбинации с выделенными характеристиками</source>
        <translation>Keep the combinations with the selected values in the combination list</translation>
    </message>
    <message>
        <source>Из списка комбинаций удалить комбинации с выделенными характеристиками</source>
        <translation>Delete the combinations with the selected values from the combination list</translation>
    </message>
    <message>
        <source>Сведения о выбранном методе расчета статистики</source>
        <translation>About the chosen statistic</translation>
    </message>
    <message>
        <source>Настройка списка избранных видов статистики (фильтров)</source>
        <translation>The list of favourite statistics (filters)</translation>
    </message>
    <message>
        <source>Экспорт данных статистики в Microsoft Excel</source>
        <translation>Export the statistics to Microsoft Excel</translation>
    </message>
    <message>
        <source>Использовать режим сравнения статистики с распределением по полному набору комбинаций</source>
        <translation>Compare the statistics with their distribution over the full set of combinations</translation>
    </message>
    <message>
        <source>Пропорциональный график распределения значений по всем возможным комбинациям лотереи</source>
        <translation>Proportional distribution of the values over every possible combination of the lottery</translation>
    </message>
    <message>
        <source>Редактирование параметров системы</source>
        <translation>Edit the program settings</translation>
    </message>
    <message>
        <source>Редактирование формул для методов шинковки</source>
        <translation>Edit the formulas of the shredding methods</translation>
    </message>
    <message>
        <source>Экспорт списка тиражей в Microsoft Excel</source>
        <translation>Export the draw list to Microsoft Excel</translation>
    </message>
    <message>
        <source>Экспорт списка комбинаций в Microsoft Excel</source>
        <translation>Export the combination list to Microsoft Excel</translation>
    </message>
    <message>
        <source>Искать обновления программы через интернет</source>
        <translation>Look for program updates on the Internet</translation>
    </message>
    <message>
        <source>Выделять цветом каналы номеров в карте тиражей</source>
        <translation>Colour the number channels in the draw card</translation>
    </message>
    <message>
        <source>Выделять цветом последовательности номеров в карте тиражей</source>
        <translation>Colour the number sequences in the draw card</translation>
    </message>
    <message>
        <source>Градиентная раскраска схемы выпадения номеров</source>
        <translation>Gradient colours in the layout of drawn numbers</translation>
    </message>
    <message>
        <source>Завершить работу программы</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Загружать новые тиражи при запуске программы после подтверждения</source>
        <translation>Download new draws at start after confirmation</translation>
    </message>
    <message>
        <source>Загружать новые тиражи при запуске программы без запроса</source>
        <translation>Download new draws at start without asking</translation>
    </message>
    <message>
        <source>Не загружать новые тиражи при запуске программы</source>
        <translation>Do not download new draws at start</translation>
    </message>
    <message>
        <source>Автоматическое обновление программы при запуске</source>
        <translation>Update the program automatically at start</translation>
    </message>
    <message>
        <source>Добавить данные тиража вручную</source>
        <translation>Add a draw by hand</translation>
    </message>
    <message>
        <source>Изменить данные выделенного тиража</source>
        <translation>Edit the selected draw</translation>
    </message>
    <message>
        <source>Удалить выделенные тиражи из списка</source>
        <translation>Delete the selected draws from the list</translation>
    </message>
    <message>
        <source>Подробная информация о выделенном тираже</source>
        <translation>Details of the selected draw</translation>
    </message>
    <message>
        <source>Импорт списка тиражей из CSV-файла</source>
        <translation>Import draws from a CSV file</translation>
    </message>
    <message>
        <source>Экспорт списка тиражей в CSV-файл</source>
        <translation>Export the draw list to a CSV file</translation>
    </message>
    <message>
        <source>Упорядочить числа внутри тиража от меньшего к большему</source>
        <translation>Sort the numbers of each draw from the smallest to the largest</translation>
    </message>
    <message>
        <source>Перегенерировать список комбинаций</source>
        <translation>Generate the combination list anew</translation>
    </message>
    <message>
        <source>Загрузить список комбинаций из файла</source>
        <translation>Load a combination list from a file</translation>
    </message>
    <message>
        <source>Сохранить список комбинаций в файле</source>
        <translation>Save the combination list in a file</translation>
    </message>
    <message>
        <source>Копировать выделенные комбинации в буфер обмена</source>
        <translation>Copy the selected combinations to the clipboard</translation>
    </message>
    <message>
        <source>Вставить комбинации из буфера обмена</source>
        <translation>Paste combinations from the clipboard</translation>
    </message>
    <message>
        <source>Выделить все комбинации списка</source>
        <translation>Select every combination of the list</translation>
    </message>
    <message>
        <source>Отменить последнее действие</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>Удалить выделенные комбинации из списка</source>
        <translation>Delete the selected combinations from the list</translation>
    </message>
    <message>
        <source>Удалить N последних тиражей из списка комбинаций</source>
        <translation>Delete the last N draws from the combination list</translation>
    </message>
    <message>
        <source>Проверка комбинации по списку тиражей</source>
        <translation>Check the combination against the draw list</translation>
    </message>
    <message>
        <source>Подсчет количества уникальных номеров, которые содержатся в текущем списке комбинаций</source>
        <translation>Count the distinct numbers of the current combination list</translation>
    </message>
    <message>
        <source>Подробная информация о выделенной комбинации</source>
        <translation>Details of the selected combination</translation>
    </message>
    <message>
        <source>Выделять цветом каналы номеров в списке тиражей</source>
        <translation>Colour the number channels in the draw list</translation>
    </message>
    <message>
        <source>Выделять цветом каналы номеров в списке комбинаций</source>
        <translation>Colour the number channels in the combination list</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Графики&quot;</source>
        <translation>Hide / show the tab &quot;Graphs&quot;</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Карта&quot;</source>
        <translation>Hide / show the tab &quot;Card&quot;</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Схема&quot;</source>
        <translation>Hide / show the tab &quot;Layout&quot;</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Неделя&quot;</source>
        <translation>Hide / show the tab &quot;Week&quot;</translation>
    </message>
    <message>
        <source>Скрыть / показать вкладку &quot;Регуляры&quot;</source>
        <translation>Hide / show the tab &quot;Regular bets&quot;</translation>
    </message>
    <message>
        <source>Открыть файл встроенной справочной системы</source>
        <translation>Open the built-in help file</translation>
    </message>
    <message>
        <source>Открыть сайт лотереи в браузере</source>
        <translation>Open the lottery&#x27;s website in the browser</translation>
    </message>
    <message>
        <source>Открыть сайт программы в браузере</source>
        <translation>Open the program&#x27;s website in the browser</translation>
    </message>
    <message>
        <source>Открыть блог программы в браузере</source>
        <translation>Open the program&#x27;s blog in the browser</translation>
    </message>
    <message>
        <source>Открыть канал программы на YouTube</source>
        <translation>Open the program&#x27;s YouTube channel</translation>
    </message>
    <message>
        <source>Открыть группу программы во ВКонтакте</source>
        <translation>Open the program&#x27;s VK group</translation>
    </message>
    <message>
        <source>Открыть группу программы в Одноклассниках</source>
        <translation>Open the program&#x27;s Odnoklassniki group</translation>
    </message>
    <message>
        <source>Открыть канал программы в Telegram</source>
        <translation>Open the program&#x27;s Telegram channel</translation>
    </message>
    <message>
        <source>Открыть сайт автора программы в браузере</source>
        <translation>Open the author&#x27;s website in the browser</translation>
    </message>
    <message>
        <source>Сведения об авторе программы</source>
        <translation>About the author of the program</translation>
    </message>
    <message>
        <source>Сведения о программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Открыть файл сценария</source>
        <translation>Open a scenario file</translation>
    </message>
    <message>
        <source>Сохранить сценарий в файл</source>
        <translation>Save the scenario to a file</translation>
    </message>
    <message>
        <source>Добавить фильтры</source>
        <translation>Add filters</translation>
    </message>
    <message>
        <source>Добавить строку сценария</source>
        <translation>Add a scenario line</translation>
    </message>
    <message>
        <source>Добавить разделитель</source>
        <translation>Add a separator</translation>
    </message>
    <message>
        <source>Добавить пустую строку</source>
        <translation>Add an empty line</translation>
    </message>
    <message>
        <source>Добавить сценарий</source>
        <translation>Append a scenario</translation>
    </message>
    <message>
        <source>Добавить строки из файла сценария</source>
        <translation>Append the lines of a scenario file</translation>
    </message>
    <message>
        <source>Клонировать</source>
        <translation>Clone</translation>
    </message>
    <message>
        <source>Создать новую строку по выделенной</source>
        <translation>Create a new line from the selected one</translation>
    </message>
    <message>
        <source>Изменить выделенную строку</source>
        <translation>Edit the selected line</translation>
    </message>
    <message>
        <source>Удалить выделенные строки</source>
        <translation>Delete the selected lines</translation>
    </message>
    <message>
        <source>Удалить все</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Удалить все строки сценария</source>
        <translation>Delete all lines of the scenario</translation>
    </message>
    <message>
        <source>Переместить вверх</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Переместить строку вверх</source>
        <translation>Move the line up</translation>
    </message>
    <message>
        <source>Переместить вниз</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Переместить строку вниз</source>
        <translation>Move the line down</translation>
    </message>
    <message>
        <source>Прогноз</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Выполнить сценарий для текущего тиража и смещения</source>
        <translation>Run the scenario for the current draw and offset</translation>
    </message>
    <message>
        <source>Тест</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Тестирование сценария на основе результатов предыдуших тиражей</source>
        <translation>Test the scenario on the results of past draws</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановить выполнение сценария</source>
        <translation>Stop the running scenario</translation>
    </message>
    <message>
        <source>Журнал выполнения сценария</source>
        <translation>Scenario run journal</translation>
    </message>
    <message>
        <source>Создание подробного журнала выполнения сценария для анализа его работы</source>
        <translation>Write a detailed journal of the scenario run to analyse it</translation>
    </message>
    <message>
        <source>Удалить журналы выполнения сценариев</source>
        <translation>Delete the scenario run journals</translation>
    </message>
    <message>
        <source>Удалить все файлы журналов</source>
        <translation>Delete all journal files</translation>
    </message>
    <message>
        <source>Добавить регулярную ставку</source>
        <translation>Add a regular bet</translation>
    </message>
    <message>
        <source>Удалить регулярную ставку</source>
        <translation>Delete a regular bet</translation>
    </message>
    <message>
        <source>Удалить выделенные регулярные ставки</source>
        <translation>Delete the selected regular bets</translation>
    </message>
    <message>
        <source>Сделать ставку по регуляру</source>
        <translation>Stake by a regular bet</translation>
    </message>
    <message>
        <source>Сделать ставку по выделенному регуляру</source>
        <translation>Stake by the selected regular bet</translation>
    </message>
    <message>
        <source>Тест регуляров</source>
        <translation>Test regular bets</translation>
    </message>
    <message>
        <source>Тестирование регулярных ставок</source>
        <translation>Test the regular bets</translation>
    </message>
    <message>
        <source>Добавить в сценарий</source>
        <translation>Add to the scenario</translation>
    </message>
    <message>
        <source>Добавить выделенные строки в сценарий</source>
        <translation>Add the selected rows to the scenario</translation>
    </message>
</context>
<context>
    <name>numvex::TTemplateMain</name>
    <message>
        <source>Загрузка</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Ставок: 0</source>
        <translation>Stakes: 0</translation>
    </message>
    <message>
        <source>Рейтинг: 0</source>
        <translation>Ratings: 0</translation>
    </message>
    <message>
        <source> версия </source>
        <translation> version </translation>
    </message>
    <message>
        <source>Программа будет закрыта по завершении текущей операции</source>
        <translation>The program will close when the current operation ends</translation>
    </message>
    <message>
        <source>Файлы тиражей (*.csv)</source>
        <translation>Draw files (*.csv)</translation>
    </message>
    <message>
        <source>Файлы комбинаций (*.lcv)</source>
        <translation>Combination files (*.lcv)</translation>
    </message>
    <message>
        <source>Номер тиража:</source>
        <translation>Draw number:</translation>
    </message>
    <message>
        <source>Дата тиража:</source>
        <translation>Draw date:</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Автозагрузка при запуске программы</source>
        <translation>Download at start</translation>
    </message>
    <message>
        <source>Архив тиражей</source>
        <translation>Draw archive</translation>
    </message>
    <message>
        <source>Комбинации</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Карта</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Неделя</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Ставки</source>
        <translation>Stakes</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>Регуляры</source>
        <translation>Regular bets</translation>
    </message>
    <message>
        <source>Системы</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Scenario</translation>
    </message>
</context>
<context>
    <name>numvex::TLanguageMenu</name>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Выбор языка интерфейса программы</source>
        <translation>Choose the interface language of the program</translation>
    </message>
</context>
<context>
    <name>numvex</name>
    <message>
        <source>Ставок: %d</source>
        <translation>Stakes: %d</translation>
    </message>
    <message>
        <source>Рейтинг: %d</source>
        <translation>Ratings: %d</translation>
    </message>
    <message>
        <source>Невозможно получить монопольный доступ к файлам данных!&#xd;&#xd;Возможные причины данной ошибки: &#xd;&#xd;1) Вы пытаетесь запустить вторую копию программы из одного и того же каталога. Корректная работа нескольких копий программы возможна только из разных каталогов.&#xd;&#xd;2) Для программы нет прав на запись в том каталоге, где она расположена. Например: в Windows 7 и выше по умолчанию запрещена запись в c:\Program Files.&#xd;&#xd;Программа будет закрыта!</source>
        <translation>Cannot get exclusive access to the data files!&#xd;&#xd;Possible causes of this error: &#xd;&#xd;1) You are starting a second copy of the program from the same folder. Several copies of the program work correctly only from different folders.&#xd;&#xd;2) The program has no permission to write in its folder. For example: Windows 7 and later forbid writing to c:\Program Files by default.&#xd;&#xd;The program will be closed!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Внимание!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Создание буфера комбинаций...</source>
        <translation>Creating the combination buffer...</translation>
    </message>
    <message>
        <source>Создание буфера комбинаций ( завершено %.0f %% )...</source>
        <translation>Creating the combination buffer ( %.0f %% done )...</translation>
    </message>
    <message>
        <source>Ошибка создания буфера комбинаций!&#xd;&#xd;%s</source>
        <translation>Error creating the combination buffer!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Загрузка буфера комбинаций...</source>
        <translation>Loading the combination buffer...</translation>
    </message>
    <message>
        <source>Загрузка буфера комбинаций ( завершено %.0f %% )...</source>
        <translation>Loading the combination buffer ( %.0f %% done )...</translation>
    </message>
    <message>
        <source>Ошибка загрузки буфера комбинаций!&#xd;&#xd;%s</source>
        <translation>Error loading the combination buffer!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка чтения файла &quot;%s&quot;!&#xd;&#xd;%s</source>
        <translation>Error reading the file &quot;%s&quot;!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка записи в файл &quot;%s&quot;!&#xd;&#xd;%s</source>
        <translation>Error writing to the file &quot;%s&quot;!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка генерации файла комбинаций!&#xd;&#xd;%s</source>
        <translation>Error generating the combination file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Создание файла отката...</source>
        <translation>Creating the undo file...</translation>
    </message>
    <message>
        <source>Отмена изменений...</source>
        <translation>Undoing changes...</translation>
    </message>
    <message>
        <source>Комбинаций: %d</source>
        <translation>Combinations: %d</translation>
    </message>
    <message>
        <source>№ п.п.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Удаление из списка комбинаций %d последних тиражей...</source>
        <translation>Removing the last %d draws from the combination list...</translation>
    </message>
    <message>
        <source>Удаление из списка комбинаций %d последних тиражей ( завершено %.0f %% )...</source>
        <translation>Removing the last %d draws from the combination list ( %.0f %% done )...</translation>
    </message>
    <message>
        <source>Удаление выделенных комбинаций...</source>
        <translation>Deleting the selected combinations...</translation>
    </message>
    <message>
        <source>Ошибка импорта тиражей из файла &quot;%s&quot;!&#xd;&#xd;В файле не найдено ни одного тиража. Первая непрочитанная строка:&#xd;%s&#xd;&#xd;Ожидается одна строка на тираж, поля разделены точкой с запятой: номер тиража; дата; шесть чисел; дополнительное число, например:&#xd;1;&quot;2024-04-03&quot;;5;12;19;27;33;44;7&#xd;Номер тиража можно опустить (тогда тираж получает следующий номер архива):&#xd;&quot;2024-04-03&quot;;5;12;19;27;33;44;7</source>
        <translation>Error importing draws from the file &quot;%s&quot;!&#xd;&#xd;No draw was found in the file. The first unread line:&#xd;%s&#xd;&#xd;One line per draw is expected, fields separated by semicolons: draw number; date; six numbers; additional number, for example:&#xd;1;&quot;2024-04-03&quot;;5;12;19;27;33;44;7&#xd;The draw number may be left out (the draw then gets the archive&apos;s next number):&#xd;&quot;2024-04-03&quot;;5;12;19;27;33;44;7</translation>
    </message>
    <message>
        <source>Импорт тиражей из файла &quot;%s&quot;...</source>
        <translation>Importing draws from the file &quot;%s&quot;...</translation>
    </message>
    <message>
        <source>Добавлено тиражей: %d, уже в архиве: %d, не прочитано строк: %d</source>
        <translation>Draws added: %d, already in the archive: %d, lines not read: %d</translation>
    </message>
    <message>
        <source>Экспортировано тиражей: %d</source>
        <translation>Draws exported: %d</translation>
    </message>
    <message>
        <source>Экспорт тиражей в файл &quot;%s&quot;...</source>
        <translation>Exporting draws to the file &quot;%s&quot;...</translation>
    </message>
    <message>
        <source>Введите данные следующего тиража</source>
        <translation>Enter the data of the next draw</translation>
    </message>
    <message>
        <source>Тираж</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Дата тиража</source>
        <translation>Draw date</translation>
    </message>
    <message>
        <source>Загрузка файла тиражей...</source>
        <translation>Loading the draw file...</translation>
    </message>
    <message>
        <source>Ошибка чтения файла тиражей!&#xd;&#xd;%s</source>
        <translation>Error reading the draw file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Сохранение файла тиражей...</source>
        <translation>Saving the draw file...</translation>
    </message>
    <message>
        <source>Ошибка записи в файл тиражей!&#xd;&#xd;%s</source>
        <translation>Error writing to the draw file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Запись со индексом %d в файле данных не найдена!</source>
        <translation>Record with index %d not found in the data file!</translation>
    </message>
    <message>
        <source>Архив тиражей: %d</source>
        <translation>Draw archive: %d</translation>
    </message>
    <message>
        <source>Следующий тираж: %d</source>
        <translation>Next draw: %d</translation>
    </message>
    <message>
        <source>Обновить список тиражей?&#xd;&#xd;Для выполнения обновления необходимо действующее подключение к сети Интернет.</source>
        <translation>Update the draw list?&#xd;&#xd;The update needs a working Internet connection.</translation>
    </message>
    <message>
        <source>Архив тиражей пуст.&#xd;&#xd;Заполнить его тиражами из прилагаемой к программе истории (%d тиражей с %s по %s)?</source>
        <translation>The draw archive is empty.&#xd;&#xd;Fill it with the draws of the history shipped with the program (%d draws from %s to %s)?</translation>
    </message>
    <message>
        <source>Инициализация...</source>
        <translation>Initialising...</translation>
    </message>
    <message>
        <source>Ошибка инициализации программы!&#xd;&#xd;%s</source>
        <translation>Error initialising the program!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Примененные фильтры</source>
        <translation>Applied filters</translation>
    </message>
    <message>
        <source>Значения</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Комбинаций</source>
        <translation>Combinations</translation>
    </message>
    <message>
        <source>Загрузка файла конфигурации...</source>
        <translation>Loading the configuration file...</translation>
    </message>
    <message>
        <source>Ошибка запуска программы!&#xd;&#xd;%s</source>
        <translation>Error starting the program!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка записи параметров программы!&#xd;&#xd;%s</source>
        <translation>Error writing the program&apos;s parameters!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка загрузки параметров программы!&#xd;&#xd;%s</source>
        <translation>Error loading the program&apos;s parameters!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка чтения файла конфигурации!&#xd;&#xd;%s</source>
        <translation>Error reading the configuration file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Удаление выделенных тиражей....</source>
        <translation>Deleting the selected draws....</translation>
    </message>
    <message>
        <source>Загрузка файла &quot;%s&quot;...</source>
        <translation>Loading the file &quot;%s&quot;...</translation>
    </message>
    <message>
        <source>Сохранение файла &quot;%s&quot;...</source>
        <translation>Saving the file &quot;%s&quot;...</translation>
    </message>
    <message>
        <source>Поиск по архиву тиражей...</source>
        <translation>Searching the draw archive...</translation>
    </message>
    <message>
        <source>Подождите пожалуйста...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>В текущем списке комбинаций содержится %d уникальных номеров</source>
        <translation>The current combination list holds %d unique numbers</translation>
    </message>
    <message>
        <source>Ошибка открытия файла данных для полного набора вариантов!&#xd;&#xd;Имя файла: %s&#xd;&#xd;%s</source>
        <translation>Error opening the data file for the full set of combinations!&#xd;&#xd;File name: %s&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка создания файла данных для полного набора вариантов!&#xd;&#xd;Имя файла: %s&#xd;&#xd;%s</source>
        <translation>Error creating the data file for the full set of combinations!&#xd;&#xd;File name: %s&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Файл &quot;%s&quot; поврежден (размер %d байт).</source>
        <translation>The file &quot;%s&quot; is damaged (size %d bytes).</translation>
    </message>
    <message>
        <source>Создание файла предварительной выборки %s...</source>
        <translation>Creating the prefetch file %s...</translation>
    </message>
    <message>
        <source>Фильтрация комбинаций...</source>
        <translation>Filtering combinations...</translation>
    </message>
    <message>
        <source>Ошибка загрузки списка фильтров!&#xd;&#xd;%s</source>
        <translation>Error loading the filter list!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Ошибка сохранения списка фильтров!&#xd;&#xd;%s</source>
        <translation>Error saving the filter list!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Количество</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Кол-во в %</source>
        <translation>Count in %</translation>
    </message>
    <message>
        <source>Норма</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Отклонение</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Откл-ие в %</source>
        <translation>Deviation in %</translation>
    </message>
    <message>
        <source>Глубина</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Глубина в %</source>
        <translation>Depth in %</translation>
    </message>
    <message>
        <source>Вес</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Посл. тираж</source>
        <translation>Last draw</translation>
    </message>
    <message>
        <source>Период min</source>
        <translation>Period min</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Период max</source>
        <translation>Period max</translation>
    </message>
    <message>
        <source>Ожд. ПРД</source>
        <translation>Exp. PRD</translation>
    </message>
    <message>
        <source>Ожд. СТФ</source>
        <translation>Exp. STF</translation>
    </message>
    <message>
        <source>Ожд. КРН</source>
        <translation>Exp. KRN</translation>
    </message>
    <message>
        <source>Факт</source>
        <translation>Fact</translation>
    </message>
    <message>
        <source>+/- ПРД</source>
        <translation>+/- PRD</translation>
    </message>
    <message>
        <source>+/- СТФ</source>
        <translation>+/- STF</translation>
    </message>
    <message>
        <source>+/- КРН</source>
        <translation>+/- KRN</translation>
    </message>
    <message>
        <source>Анализ тиражей и расчет статистики...</source>
        <translation>Analysing draws and computing statistics...</translation>
    </message>
    <message>
        <source>Сохранение файла конфигурации...</source>
        <translation>Saving the configuration file...</translation>
    </message>
    <message>
        <source>Ошибка записи в файл конфигурации!&#xd;&#xd;%s</source>
        <translation>Error writing to the configuration file!&#xd;&#xd;%s</translation>
    </message>
    <message>
        <source>%s&#xd;&#xd;Код метода: %s&#xd;Группа: %s&#xd;Признаки: %s&#xd;Раздел справки: %s</source>
        <translation>%s&#xd;&#xd;Method code: %s&#xd;Group: %s&#xd;Flags: %s&#xd;Help topic: %s</translation>
    </message>
    <message>
        <source>Фактические данные</source>
        <translation>Actual data</translation>
    </message>
    <message>
        <source>Все возможные комбинации</source>
        <translation>All possible combinations</translation>
    </message>
    <message>
        <source>Создание графиков...</source>
        <translation>Creating charts...</translation>
    </message>
    <message>
        <source>Языковый модуль &quot;%s&quot; не найден!</source>
        <translation>Language module &quot;%s&quot; not found!</translation>
    </message>
</context>
<context>
    <name>numvex::TCombsTab</name>
    <message>
        <source>Исключить указанное количество последних тиражей из списка комбинаций</source>
        <translation>Remove the given number of last draws from the combination list</translation>
    </message>
    <message>
        <source>[-] Тиражи</source>
        <translation>[-] Draws</translation>
    </message>
</context>
<context>
    <name>numvex::TDrawsTab</name>
    <message>
        <source>Смещение назад:</source>
        <translation>Offset back:</translation>
    </message>
    <message>
        <source>Смещение относительно последнего загруженного номера тиража</source>
        <translation>Offset from the last loaded draw number</translation>
    </message>
</context>
<context>
    <name>numvex::TFormAbout</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия программы: </source>
        <translation>Program version: </translation>
    </message>
</context>
<context>
    <name>numvex::TFormDraw</name>
    <message>
        <source>Номер тиража:</source>
        <translation>Draw number:</translation>
    </message>
    <message>
        <source>Выпавшие числа, разделенные точкой с запятой или запятой:</source>
        <translation>Drawn numbers, separated by semicolons or commas:</translation>
    </message>
    <message>
        <source>Дата и время тиража:</source>
        <translation>Draw date and time:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numvex::TFormFirstRun</name>
    <message>
        <source>Справочная информация</source>
        <translation>Help information</translation>
    </message>
    <message>
        <source>Добро пожаловать в Numvex!

Слева находятся архив тиражей и список комбинаций, справа — статистика.
Выберите метод расчета на вкладке &quot;Статистика&quot;, нажмите &quot;Обновить&quot;, выделите значения и отфильтруйте список комбинаций кнопками &quot;Оставить выделенные&quot; (F7) или &quot;Удалить выделенные&quot; (Ctrl+F7). Кнопка &quot;Отменить&quot; возвращает список к предыдущему шагу.</source>
        <translation>Welcome to Numvex!

On the left are the draw archive and the combination list, on the right the statistics.
Choose a calculation method on the tab &quot;Statistics&quot;, press &quot;Refresh&quot;, select values and filter the combination list with the buttons &quot;Keep selected&quot; (F7) or &quot;Delete selected&quot; (Ctrl+F7). The button &quot;Undo&quot; returns the list to the previous step.</translation>
    </message>
    <message>
        <source>Открыть файл встроенной справочной системы</source>
        <translation>Open the built-in help file</translation>
    </message>
    <message>
        <source>Больше не показывать данный диалог</source>
        <translation>Do not show this dialog again</translation>
    </message>
</context>
<context>
    <name>numvex::TFormGenCombs</name>
    <message>
        <source>Создание нового списка комбинаций</source>
        <translation>New combination list</translation>
    </message>
    <message>
        <source>Список &quot;моих чисел&quot; через точку с запятой или имя файла для режима &quot;Загрузка из файла&quot;</source>
        <translation>List of &quot;my numbers&quot; separated by semicolons, or a file name for the mode &quot;Load from file&quot;</translation>
    </message>
    <message>
        <source>Выбор файла</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Сохранить эти параметры для генерации комбинаций &quot;по умолчанию&quot;</source>
        <translation>Save these parameters as the default for generating combinations</translation>
    </message>
    <message>
        <source>Режим генерации списка комбинаций:</source>
        <translation>Combination list generation mode:</translation>
    </message>
    <message>
        <source>Мои числа или имя файла для загрузки:</source>
        <translation>My numbers or file name to load:</translation>
    </message>
    <message>
        <source>Создать список возможных комбинаций</source>
        <translation>Create the list of possible combinations</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файлы комбинаций (*.lcv)</source>
        <translation>Combination files (*.lcv)</translation>
    </message>
</context>
<context>
    <name>numvex::TFormInfo</name>
    <message>
        <source>Подробная информация</source>
        <translation>Detailed information</translation>
    </message>
    <message>
        <source>Количество столбцов:</source>
        <translation>Number of columns:</translation>
    </message>
    <message>
        <source>Свойство</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>numvex::TFormShredding</name>
    <message>
        <source>Методы шинковки</source>
        <translation>Shredding methods</translation>
    </message>
    <message>
        <source>Используемая формула</source>
        <translation>Formula in use</translation>
    </message>
    <message>
        <source>Количество используемых знаков после запятой</source>
        <translation>Number of decimal places in use</translation>
    </message>
    <message>
        <source>Формула %1:</source>
        <translation>Formula %1:</translation>
    </message>
    <message>
        <source>Используемые переменные:
n1, n2, n3, ..., nX - числа текущего тиража
p1, p2, p3, ..., pX - числа предыдущего тиража</source>
        <translation>Variables in use:
n1, n2, n3, ..., nX - numbers of the current draw
p1, p2, p3, ..., pX - numbers of the previous draw</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>numvex::TStatsTab</name>
    <message>
        <source>Количество тиражей, использующихся для расчета статистики</source>
        <translation>Number of draws used to compute the statistics</translation>
    </message>
    <message>
        <source>Вид расчета статистики</source>
        <translation>Kind of statistics</translation>
    </message>
    <message>
        <source>Избранное</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Описание методики расчета</source>
        <translation>Description of the calculation method</translation>
    </message>
</context>
</TS>
