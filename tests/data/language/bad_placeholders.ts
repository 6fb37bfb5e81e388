<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>numvex</name>
    <message>
        <source>Тираж %d от %s</source>
        <translation>Draw %s of %d</translation>
    </message>
</context>
</TS>
