<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_FormaPagamentoPDV</name>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Payment Method</translation>
    </message>
</context>
<context>
    <name>TF_FormaPagamentoPDVDetalhe</name>
    <message>
        <source>Detalhes Forma de Pagamento</source>
        <translation>Payment Method Details</translation>
    </message>
</context>
</TS>
