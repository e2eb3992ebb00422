<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="deployTiles" tilewidth="84" tileheight="60" tilecount="24" columns="12">
 <image source="deployTiles.png" width="1008" height="120"/>
 <tile id="0">
  <properties>
   <property name="province" value="P1"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="province" value="P2"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="province" value="P3"/>
  </properties>
 </tile>
 <tile id="3">
  <properties>
   <property name="province" value="P4"/>
  </properties>
 </tile>
 <tile id="4">
  <properties>
   <property name="province" value="P5"/>
  </properties>
 </tile>
 <tile id="5">
  <properties>
   <property name="province" value="P6"/>
  </properties>
 </tile>
 <tile id="6">
  <properties>
   <property name="province" value="P7"/>
  </properties>
 </tile>
 <tile id="7">
  <properties>
   <property name="province" value="P8"/>
  </properties>
 </tile>
 <tile id="8">
  <properties>
   <property name="province" value="P9"/>
  </properties>
 </tile>
 <tile id="9">
  <properties>
   <property name="province" value="P10"/>
  </properties>
 </tile>
 <tile id="10">
  <properties>
   <property name="province" value="P11"/>
  </properties>
 </tile>
 <tile id="11">
  <properties>
   <property name="province" value="P12"/>
  </properties>
 </tile>
 <tile id="12">
  <properties>
   <property name="province" value="P13"/>
  </properties>
 </tile>
 <tile id="13">
  <properties>
   <property name="province" value="P14"/>
  </properties>
 </tile>
 <tile id="14">
  <properties>
   <property name="province" value="P15"/>
  </properties>
 </tile>
 <tile id="15">
  <properties>
   <property name="province" value="P16"/>
  </properties>
 </tile>
 <tile id="16">
  <properties>
   <property name="province" value="P17"/>
  </properties>
 </tile>
 <tile id="17">
  <properties>
   <property name="province" value="P18"/>
  </properties>
 </tile>
 <tile id="18">
  <properties>
   <property name="province" value="P19"/>
  </properties>
 </tile>
 <tile id="19">
  <properties>
   <property name="province" value="P20"/>
  </properties>
 </tile>
 <tile id="20">
  <properties>
   <property name="province" value="P21"/>
  </properties>
 </tile>
 <tile id="21">
  <properties>
   <property name="province" value="P22"/>
  </properties>
 </tile>
 <tile id="22">
  <properties>
   <property name="province" value="P23"/>
  </properties>
 </tile>
 <tile id="23">
  <properties>
   <property name="province" value="PTutorial"/>
  </properties>
 </tile>
</tileset>
