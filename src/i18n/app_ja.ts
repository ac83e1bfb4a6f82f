<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>範囲外</translation>
    </message>
</context>
</TS>
