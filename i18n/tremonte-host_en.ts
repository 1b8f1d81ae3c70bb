<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>HostWindow</name>
    <message>
        <source>Tremonte Retaguarda</source>
        <translation>Tremonte Back Office</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Senha de %1:</source>
        <translation>Password of %1:</translation>
    </message>
    <message>
        <source>&amp;Cadastros</source>
        <translation>&amp;Registers</translation>
    </message>
    <message>
        <source>Formas de Pagamento PDV</source>
        <translation>PDV Payment Methods</translation>
    </message>
    <message>
        <source>Formas de Pagamento PDV (não modal)</source>
        <translation>PDV Payment Methods (modeless)</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
</context>
</TS>
