<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="obstacleTiles" tilewidth="84" tileheight="60" tilecount="120" columns="12">
 <image source="obstacleTiles.png" width="1008" height="600"/>
 <tile id="0">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="7">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="8">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="9">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="10">
  <properties>
   <property name="type" value="ROAD"/>
  </properties>
 </tile>
 <tile id="12">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="13">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="14">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="15">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="16">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="17">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="18">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="19">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="20">
  <properties>
   <property name="type" value="RIVER"/>
  </properties>
 </tile>
 <tile id="24">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="25">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="26">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="27">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="28">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="29">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="30">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="36">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="37">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="38">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="39">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
 <tile id="40">
  <properties>
   <property name="type" value="BRIDGE"/>
  </properties>
 </tile>
</tileset>
