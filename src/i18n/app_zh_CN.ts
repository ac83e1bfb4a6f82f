<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>超出范围</translation>
    </message>
</context>
</TS>
