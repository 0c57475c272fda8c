<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
    <context>
        <name>AboutDlg</name>
        <message>
            <source>About Ondrix</source>
            <translation>Ondrix 정보</translation>
        </message>
        <message>
            <source>Engineering tool for Kesto remote I/O</source>
            <translation>Kesto 원격 I/O용 엔지니어링 도구</translation>
        </message>
        <message>
            <source>Copyright (C) Tavrel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source> Version </source>
            <translation> 버전 </translation>
        </message>
        <message>
            <source>Third-party Licenses...</source>
            <translation>타사 라이선스...</translation>
        </message>
    </context>
    <context>
        <name>AddModuleDlg</name>
        <message>
            <source>Add Module</source>
            <translation>모듈 추가</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>제목:</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>모델</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>설명</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>제목을 입력하십시오.</translation>
        </message>
    </context>
    <context>
        <name>AddNetworkAdapterDlg</name>
        <message>
            <source>Add Network Coupler</source>
            <translation>네트워크 커플러 추가</translation>
        </message>
        <message>
            <source>Title :</source>
            <translation>제목:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 주소:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Build-in Module</source>
            <translation>내장 모듈</translation>
        </message>
        <message>
            <source>Input size</source>
            <translation>입력 크기</translation>
        </message>
        <message>
            <source> Output size</source>
            <translation> 출력 크기</translation>
        </message>
        <message>
            <source>Please input a valid IP Address.</source>
            <translation>올바른 IP 주소를 입력하십시오.</translation>
        </message>
        <message>
            <source>Communication setting of the network coulper already exist.</source>
            <translation>네트워크 커플러의 통신 설정이 이미 존재합니다.</translation>
        </message>
        <message>
            <source>Please input a title</source>
            <translation>제목을 입력하십시오.</translation>
        </message>
        <message>
            <source>Please select a network coupler model.</source>
            <translation>네트워크 커플러 모델을 선택하십시오.</translation>
        </message>
    </context>
    <context>
        <name>AutomaticScanDlg</name>
        <message>
            <source>Automatic Scan</source>
            <translation>자동 검색</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 주소</translation>
        </message>
        <message>
            <source>Mac Address</source>
            <translation>MAC 주소</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>서브넷 마스크</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>게이트웨이</translation>
        </message>
        <message>
            <source>Overwrite the project</source>
            <translation>프로젝트 덮어쓰기</translation>
        </message>
        <message>
            <source>Add to project</source>
            <translation>프로젝트에 추가</translation>
        </message>
        <message>
            <source>Scan</source>
            <translation>검색</translation>
        </message>
        <message>
            <source>Blink LED</source>
            <translation>LED 깜박이기</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>모두 선택</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>모두 선택 해제</translation>
        </message>
        <message>
            <source>Automatic Scanning...</source>
            <translation>자동 검색 중...</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>중단</translation>
        </message>
        <message>
            <source>Automatic scan failed: no network adapter could send the search.</source>
            <translation>자동 검색 실패: 검색을 보낼 수 있는 네트워크 어댑터가 없습니다.</translation>
        </message>
        <message>
            <source>Scanning Complete.</source>
            <translation>검색이 완료되었습니다.</translation>
        </message>
        <message>
            <source>Auto scan is successfully completed.</source>
            <translation>자동 검색이 완료되었습니다.</translation>
        </message>
        <message>
            <source>No devices found.</source>
            <translation>장치를 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>modify</source>
            <translation>수정</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>새 IP 설정을 보내지 못했습니다. 보낼 수 있는 네트워크 어댑터가 없습니다. 대상: %1</translation>
        </message>
        <message>
            <source>IP data modify finish</source>
            <translation>IP 데이터 수정이 완료되었습니다.</translation>
        </message>
    </context>
    <context>
        <name>BaseModule</name>
        <message>
            <source>%1 'I'</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 'II'</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 %2 is out of range; %3 is used.</source>
            <translation>%1: %2이(가) 범위를 벗어났습니다. %3을(를) 사용합니다.</translation>
        </message>
        <message>
            <source>Input count</source>
            <translation>입력 수</translation>
        </message>
        <message>
            <source>Output count</source>
            <translation>출력 수</translation>
        </message>
        <message>
            <source>Output count %1 is more than a %2 module holds; %3 is used.</source>
            <translation>출력 수 %1이(가) %2 모듈이 가질 수 있는 수보다 많습니다. %3을(를) 사용합니다.</translation>
        </message>
    </context>
    <context>
        <name>Communicator</name>
        <message>
            <source>Parameter '%1' has no project value and is not downloaded. Target: %2</source>
            <translation>파라미터 '%1'에 프로젝트 값이 없어 다운로드하지 않습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not downloaded. Target: %2</source>
            <translation>파라미터 '%1'에 접근 방법이 없어 다운로드하지 않습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' is longer than 64 words and is not downloaded. Target: %2</source>
            <translation>파라미터 '%1'이(가) 64워드보다 길어 다운로드하지 않습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Parameter '%1' has no access method and is not uploaded. Target: %2</source>
            <translation>파라미터 '%1'에 접근 방법이 없어 업로드하지 않습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>제품 코드</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>펌웨어 버전</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>라이프 가드 시간</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>모듈 오류 시 모듈 버스 계속 동작</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>호스트 이름</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>단자 I 입력 점 10/11 모드</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>단자 II 입력 점 10/11 모드</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>입력 크기</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>출력 크기</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>디지털 입력 필터 시간</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>디지털 출력 오류 모드</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>디지털 출력 오류 값</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>아날로그 출력 오류 모드</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>아날로그 출력 오류 값</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>오류 코드</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>변환 시간</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>입력 모드</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>입력 스케일 범위 상한</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>입력 스케일 범위 하한</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>입력 필터 프레임 크기(0 = 사용 안 함)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>출력 모드</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>출력 스케일 범위 상한</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>출력 스케일 범위 하한</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>출력 갱신 시간(0 = 사용 안 함)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>입력 최댓값</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>입력 최솟값</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>센서 유형</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>채널 감지</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>섭씨 / 화씨</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>온도 오프셋</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>냉접점 보상 소스</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>채널 상태</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>디지털 입력</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>펄스 입력 방식</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>디지털 입력 극성</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI 기능</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI 1 기능</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI 2 기능</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI 3 기능</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI 4 기능</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DI A 기능</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DI B 기능</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DI Z 기능</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DI 필터</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1 필터</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2 필터</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3 필터</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4 필터</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A 필터</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B 필터</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z 필터</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>디지털 출력</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO 바이트 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO 상태 바이트 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>펄스 출력 방식</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>디지털 출력 극성</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO 기능</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO 1 기능</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO 2 기능</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO 3 기능</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO 4 기능</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DO A 기능</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DO B 기능</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B 연결 중단 옵션</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM 출력 설정</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM 출력 D0 설정</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM 출력 D1/PB 설정</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>설정 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>설정 0 모션 주기 시간</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>설정 0 속도 바이어스</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>백래시 보정(펄스)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>추가 위치 모듈로 범위</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>제1 추가 위치 모듈로 범위</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>제2 추가 위치 모듈로 범위</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>추가 원점 오프셋</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>제1 추가 원점 오프셋</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>제2 추가 원점 오프셋</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>전자 기어</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>기어 마스터 방향 제한</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>기어 슬레이브(PU) 방향 제한</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>기어 이동 평균 크기</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>기어 추종 오차 범위</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>기어 추종 오차 시간 초과</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>하위 오류 코드</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>전자 캠</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>캠 마스터 오프셋</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>캠 슬레이브 오프셋</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>캠 시작 모드(슬레이브 시작 방향)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>캠 연동 모드(마스터)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>캠 연동 위치(마스터)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>캠 연동 방향(마스터)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>모션 출력 설정</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>모션 출력 설정 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>모션 출력 설정 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>모션 출력 설정 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>캡처 채널 활성화 바이트 0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>캡처 상태 바이트 0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>캡처 설정</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>캡처 설정 채널 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>캡처 설정 채널 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>캡처 설정 채널 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>캡처 설정 채널 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>캡처 설정 채널 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>캡처 설정 채널 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>캡처 값</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>캡처 값 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>캡처 값 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>캡처 값 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>캡처 값 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>캡처 값 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>캡처 값 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>모션 트리거 설정</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>모션 트리거 설정 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>모션 트리거 설정 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>모션 트리거 설정 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>모션 트리거 설정 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>연결 중단 옵션 코드</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>오류 코드</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>제어 워드</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>상태 워드</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>고장 반응 옵션 코드</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>운전 모드</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>운전 모드 표시</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>위치 지령값</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>내부 실제 위치값</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>실제 위치값</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>속도 지령값</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>실제 속도값</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>목표 위치</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>위치 범위 제한</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>위치 범위 최솟값</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>위치 범위 최댓값</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>원점 오프셋</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>소프트웨어 위치 제한</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>위치 최솟값 제한</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>위치 최댓값 제한</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>최대 프로파일 속도</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>최대 모터 속도</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>프로파일 속도</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>프로파일 가속도</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>프로파일 감속도</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>급정지 감속도</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>위치 엔코더 분해능</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>엔코더 증분</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>모터 회전수</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>기어비</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>모터 축 회전수</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>구동 축 회전수</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>이송 상수</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>이송량</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>축 회전수</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>원점 복귀 방법</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>원점 복귀 속도</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>스위치 검색 시 원점 복귀 속도</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>영점 검색 시 원점 복귀 속도</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>원점 복귀 가속도</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>프로파일 저크 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>최대 가속도</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>최대 감속도</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>추가 실제 위치값</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>제1 추가 실제 위치값</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>제2 추가 실제 위치값</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>추가 위치 엔코더 분해능 증분</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>제1 추가 위치 엔코더 분해능 - 엔코더 증분</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>제2 추가 위치 엔코더 분해능 - 엔코더 증분</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>추가 기어비 모터 축</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>제1 추가 기어비 - 모터 축 회전수</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>제2 추가 기어비 - 모터 축 회전수</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>추가 이송 상수 이송량</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>제1 추가 이송 상수 - 이송량</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>제2 추가 이송 상수 - 이송량</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>추가 위치 엔코더 분해능 회전수</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>제1 추가 위치 엔코더 분해능 - 모터 회전수</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>제2 추가 위치 엔코더 분해능 - 모터 회전수</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>추가 기어비 구동 축</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>제1 추가 기어비 - 구동 축 회전수</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>제2 추가 기어비 - 구동 축 회전수</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>추가 이송 상수 구동 축</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>제1 추가 이송 상수 - 구동 축 회전수</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>제2 추가 이송 상수 - 구동 축 회전수</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>내부 위치 지령값</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>디지털 입력</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>목표 속도</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>카운터 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>카운터 0 값</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>카운터 0 계산 값</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>카운터 0 제어 비트</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>카운터 0 초깃값</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>카운터 0 모드</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>카운터 0 계산 모드</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>카운터 0 샘플링 시간</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>카운터 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>카운터 1 값</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>카운터 1 계산 값</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>카운터 1 제어 비트</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>카운터 1 초깃값</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>카운터 1 모드</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>카운터 1 계산 모드</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>카운터 1 샘플링 시간</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>카운터 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>카운터 2 값</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>카운터 2 계산 값</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>카운터 2 제어 비트</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>카운터 2 초깃값</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>카운터 2 모드</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>카운터 2 계산 모드</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>카운터 2 샘플링 시간</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>카운터 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>카운터 3 값</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>카운터 3 계산 값</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>카운터 3 제어 비트</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>카운터 3 초깃값</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>카운터 3 모드</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>카운터 3 계산 모드</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>카운터 3 샘플링 시간</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>모듈 모드</translation>
        </message>
    </context>
    <context>
        <name>CompareOfflineDlg</name>
        <message>
            <source>Compare with Offline</source>
            <translation>오프라인과 비교</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>항목</translation>
        </message>
        <message>
            <source>Offline Value</source>
            <translation>오프라인 값</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>온라인 값</translation>
        </message>
        <message>
            <source>Start Compare</source>
            <translation>비교 시작</translation>
        </message>
        <message>
            <source>#%1: Non-exist offline</source>
            <translation>#%1: 오프라인에 없음</translation>
        </message>
        <message>
            <source>#%1: Non-exist online</source>
            <translation>#%1: 온라인에 없음</translation>
        </message>
        <message>
            <source>Connection failed. Cannot connect to Target: %1</source>
            <translation>연결에 실패했습니다. 대상에 연결할 수 없습니다: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is equal. Target: %1</source>
            <translation>비교가 완료되었습니다. 구성이 같습니다. 대상: %1</translation>
        </message>
        <message>
            <source>Comparision completed. Configuration is different. Target: %1</source>
            <translation>비교가 완료되었습니다. 구성이 다릅니다. 대상: %1</translation>
        </message>
    </context>
    <context>
        <name>CouplerList</name>
        <message>
            <source>Coupler catalog '%1' cannot be read; no coupler models are available.</source>
            <translation>커플러 카탈로그 '%1'을(를) 읽을 수 없습니다. 사용할 수 있는 커플러 모델이 없습니다.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>제품 코드 '%1'은(는) 숫자가 아닙니다. 이 행은 건너뜁니다.</translation>
        </message>
        <message>
            <source>the module catalog has no built-in I/O terminal (product code 0xFFFF); placeholder modules are used.</source>
            <translation>모듈 카탈로그에 내장 I/O 단자(제품 코드 0xFFFF)가 없습니다. 대체 모듈을 사용합니다.</translation>
        </message>
    </context>
    <context>
        <name>ExportTagDlg</name>
        <message>
            <source>Export Tag Dialog</source>
            <translation>태그 내보내기</translation>
        </message>
        <message>
            <source>PU counter Mode</source>
            <translation>PU 카운터 모드</translation>
        </message>
        <message>
            <source>EIP Assembly Size Enhancement</source>
            <translation>EIP 어셈블리 크기 확장</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>File '%1' exists? Do you want to replace it?</source>
            <translation>'%1' 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
        </message>
        <message>
            <source>Failed to write file '%1' in the folder '%2'</source>
            <translation>'%2' 폴더에 '%1' 파일을 쓰지 못했습니다</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>내보낸 파일이 없습니다.</translation>
        </message>
        <message>
            <source>Successfully export %1 file(s) '%2' in the folder '%3'</source>
            <translation>%1개 파일 '%2'을(를) '%3' 폴더로 내보냈습니다</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>종료</translation>
        </message>
        <message>
            <source>MinRev :</source>
            <translation>최소 리비전:</translation>
        </message>
        <message>
            <source>%1(%2): Is offline, device need use special commands to enable.</source>
            <translation>%1(%2): 오프라인입니다. 장치를 활성화하려면 특수 명령을 사용해야 합니다.</translation>
        </message>
        <message>
            <source>%1(%2): Is already enable EIP assembly size enhancement.</source>
            <translation>%1(%2): EIP 어셈블리 크기 확장이 이미 활성화되어 있습니다.</translation>
        </message>
        <message>
            <source>Enable EIP Assembly Size Enhancement for the Kesto.</source>
            <translation>Kesto의 EIP 어셈블리 크기 확장을 활성화합니다.</translation>
        </message>
        <message>
            <source>Enable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>EIP 어셈블리 크기 확장을 활성화하지 못했습니다. 대상: %1(%2)</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement?</source>
            <translation>EIP 어셈블리 크기 확장을 비활성화하시겠습니까?</translation>
        </message>
        <message>
            <source>Disable EIP assembly size enhancement failed. Target: %1(%2)</source>
            <translation>EIP 어셈블리 크기 확장을 비활성화하지 못했습니다. 대상: %1(%2)</translation>
        </message>
    </context>
    <context>
        <name>HSOCoilOnOffWidget</name>
        <message>
            <source>Coil On Off</source>
            <translation>코일 켜기/끄기</translation>
        </message>
        <message>
            <source>Slot1</source>
            <translation>슬롯 1</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>켜짐</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>꺼짐</translation>
        </message>
        <message>
            <source>Slot2</source>
            <translation>슬롯 2</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionHomeWidget</name>
        <message>
            <source>Home</source>
            <translation>원점 복귀</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>실행</translation>
        </message>
        <message>
            <source>Positive side</source>
            <translation>양의 방향 측</translation>
        </message>
        <message>
            <source>Negative side</source>
            <translation>음의 방향 측</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>상태:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>현재 속도:</translation>
        </message>
        <message>
            <source>Process :</source>
            <translation>진행 상황:</translation>
        </message>
        <message>
            <source>Direction :</source>
            <translation>방향:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>속도:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC :</source>
            <translation>가속도:</translation>
        </message>
        <message>
            <source>DEC :</source>
            <translation>감속도:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>정지</translation>
        </message>
        <message>
            <source>23: "At the negative side of the Home sensor for motion control homing completion."
26: "At the positive side of the Home sensor for motion control homing completion."</source>
            <translation>23: "원점 센서의 음의 방향 측에서 원점 복귀를 완료합니다."
26: "원점 센서의 양의 방향 측에서 원점 복귀를 완료합니다."</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionJogWidget</name>
        <message>
            <source>Jog</source>
            <translation>조그 운전</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>정방향</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>역방향</translation>
        </message>
        <message>
            <source>Jog State :</source>
            <translation>조그 상태:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>현재 속도:</translation>
        </message>
        <message>
            <source>Speed :</source>
            <translation>속도:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACC/DCC :</source>
            <translation>가속도/감속도:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>정지</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionPositionWidget</name>
        <message>
            <source>Position</source>
            <translation>위치 결정</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Status :</source>
            <translation>상태:</translation>
        </message>
        <message>
            <source>Command Response :</source>
            <translation>명령 응답:</translation>
        </message>
        <message>
            <source>Position control status :</source>
            <translation>위치 제어 상태:</translation>
        </message>
        <message>
            <source>Pulse number :</source>
            <translation>펄스 수:</translation>
        </message>
        <message>
            <source>Current Speed :</source>
            <translation>현재 속도:</translation>
        </message>
        <message>
            <source>Pulse Amount :</source>
            <translation>펄스량:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed :</source>
            <translation>속도:</translation>
        </message>
        <message>
            <source>ACC :</source>
            <translation>가속도:</translation>
        </message>
        <message>
            <source>DCC :</source>
            <translation>감속도:</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>정방향</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>역방향</translation>
        </message>
        <message>
            <source>Blending</source>
            <translation>블렌딩</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>정지</translation>
        </message>
    </context>
    <context>
        <name>HSOMotionWidget</name>
        <message>
            <source>Motion</source>
            <translation>모션</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>출력 모드</translation>
        </message>
        <message>
            <source>CW/CCW</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pulse/DIR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Motion Mode</source>
            <translation>모션 모드</translation>
        </message>
        <message>
            <source>Jog</source>
            <translation>조그 운전</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>위치 결정</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>원점 복귀</translation>
        </message>
        <message>
            <source>V-Bias :</source>
            <translation>바이어스 속도:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High-speed input point is set as motion function</source>
            <translation>고속 입력점을 모션 기능으로 설정</translation>
        </message>
        <message>
            <source>Set slot1 as motion function</source>
            <translation>슬롯 1을 모션 기능으로 설정</translation>
        </message>
        <message>
            <source>Set slot2 as motion function</source>
            <translation>슬롯 2를 모션 기능으로 설정</translation>
        </message>
        <message>
            <source>Slot I Input Point 10 is set home function
Slot I Input Point 11 is set emergency stop function</source>
            <translation>슬롯 I 입력점 10은 원점 기능으로 설정됩니다
슬롯 I 입력점 11은 비상 정지 기능으로 설정됩니다</translation>
        </message>
        <message>
            <source>Slot II Input Point 10 is set left limit function
Slot II Input Point 11 is set right limit function</source>
            <translation>슬롯 II 입력점 10은 왼쪽 리밋 기능으로 설정됩니다
슬롯 II 입력점 11은 오른쪽 리밋 기능으로 설정됩니다</translation>
        </message>
    </context>
    <context>
        <name>HSOPulseOutputWidget</name>
        <message>
            <source>PWM Output</source>
            <translation>PWM 출력</translation>
        </message>
        <message>
            <source>PWM Time-Base :</source>
            <translation>PWM 시간 기준:</translation>
        </message>
        <message>
            <source>1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Slot1 PWM</source>
            <translation>슬롯 1 PWM</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>정지</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>일시 정지</translation>
        </message>
        <message>
            <source>State :</source>
            <translation>상태:</translation>
        </message>
        <message>
            <source>Cycle :</source>
            <translation>주기:</translation>
        </message>
        <message>
            <source>0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width :</source>
            <translation>펄스 폭:</translation>
        </message>
        <message>
            <source>Pulse Number :</source>
            <translation>펄스 수:</translation>
        </message>
        <message>
            <source>Slot2 PWM</source>
            <translation>슬롯 2 PWM</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
    </context>
    <context>
        <name>IOTreeWidget</name>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be HEX format and length %2</source>
            <translation>프로젝트 값을 업데이트하지 못했습니다. 잘못된 항목: %1. 길이 %2의 16진수 형식이어야 합니다</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1. Must be DEC format and value is between -32768~32767</source>
            <translation>프로젝트 값을 업데이트하지 못했습니다. 잘못된 항목: %1. -32768~32767 사이의 10진수 형식이어야 합니다</translation>
        </message>
        <message>
            <source>Update project value failed. Invalid item: %1.</source>
            <translation>프로젝트 값을 업데이트하지 못했습니다. 잘못된 항목: %1.</translation>
        </message>
        <message>
            <source>Network coupler has no output bit. Target: %1</source>
            <translation>네트워크 커플러에 출력 비트가 없습니다. 대상: %1</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct</source>
            <translation>연결에 실패했습니다. IP 주소와 포트가 올바른지 확인하십시오</translation>
        </message>
        <message>
            <source>Download output bit is completed. Target: %1</source>
            <translation>출력 비트 다운로드가 완료되었습니다. 대상: %1</translation>
        </message>
        <message>
            <source>Download analog output is completed. Target: %1</source>
            <translation>아날로그 출력 다운로드가 완료되었습니다. 대상: %1</translation>
        </message>
        <message>
            <source>This network coupler has no module. Target: %1</source>
            <translation>이 네트워크 커플러에는 모듈이 없습니다. 대상: %1</translation>
        </message>
    </context>
    <context>
        <name>IPWidget</name>
        <message>
            <source>Form</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" is not a valid %2. Enter four numbers from 0 to 255 separated by dots.</source>
            <translation>"%1"은(는) 올바른 %2이(가) 아닙니다. 0~255 사이의 숫자 네 개를 점으로 구분하여 입력하십시오.</translation>
        </message>
        <message>
            <source>IP address</source>
            <translation>IP 주소</translation>
        </message>
        <message>
            <source>%1 cannot be the IP address of a coupler: 0.0.0.0, 255.255.255.255 and multicast addresses (224.0.0.0 to 239.255.255.255) are not allowed.</source>
            <translation>%1은(는) 커플러의 IP 주소로 사용할 수 없습니다. 0.0.0.0, 255.255.255.255 및 멀티캐스트 주소(224.0.0.0~239.255.255.255)는 허용되지 않습니다.</translation>
        </message>
        <message>
            <source>subnet mask</source>
            <translation>서브넷 마스크</translation>
        </message>
        <message>
            <source>%1 is not a valid subnet mask: its one bits must be contiguous from the left (for example 255.255.255.0).</source>
            <translation>%1은(는) 올바른 서브넷 마스크가 아닙니다. 1인 비트가 왼쪽부터 연속되어야 합니다(예: 255.255.255.0).</translation>
        </message>
        <message>
            <source>gateway</source>
            <translation>게이트웨이</translation>
        </message>
    </context>
    <context>
        <name>ItemManagerImpl</name>
        <message>
            <source>N/A</source>
            <translation>해당 없음</translation>
        </message>
        <message>
            <source>Product Code</source>
            <translation>제품 코드</translation>
        </message>
        <message>
            <source>Firmware Revision</source>
            <translation>펌웨어 버전</translation>
        </message>
        <message>
            <source>Life Guard Time</source>
            <translation>라이프 가드 시간</translation>
        </message>
        <message>
            <source>Keep Module Bus Running on Module Error</source>
            <translation>모듈 오류 시 모듈 버스 계속 동작</translation>
        </message>
        <message>
            <source>Host Name</source>
            <translation>호스트 이름</translation>
        </message>
        <message>
            <source>Terminal I Input Points 10/11 Mode</source>
            <translation>단자 I 입력 점 10/11 모드</translation>
        </message>
        <message>
            <source>Terminal II Input Points 10/11 Mode</source>
            <translation>단자 II 입력 점 10/11 모드</translation>
        </message>
        <message>
            <source>Input Size</source>
            <translation>입력 크기</translation>
        </message>
        <message>
            <source>Output Size</source>
            <translation>출력 크기</translation>
        </message>
        <message>
            <source>Digital Input Filter Time</source>
            <translation>디지털 입력 필터 시간</translation>
        </message>
        <message>
            <source>Digital Output Error Mode</source>
            <translation>디지털 출력 오류 모드</translation>
        </message>
        <message>
            <source>Digital Output Error Value</source>
            <translation>디지털 출력 오류 값</translation>
        </message>
        <message>
            <source>Analog Output Error Mode</source>
            <translation>아날로그 출력 오류 모드</translation>
        </message>
        <message>
            <source>Analog Output Error Value</source>
            <translation>아날로그 출력 오류 값</translation>
        </message>
        <message>
            <source>Error Code</source>
            <translation>오류 코드</translation>
        </message>
        <message>
            <source>Conversion Time</source>
            <translation>변환 시간</translation>
        </message>
        <message>
            <source>Input Mode</source>
            <translation>입력 모드</translation>
        </message>
        <message>
            <source>Input Scale Range Upper Limit</source>
            <translation>입력 스케일 범위 상한</translation>
        </message>
        <message>
            <source>Input Scale Range Lower Limit</source>
            <translation>입력 스케일 범위 하한</translation>
        </message>
        <message>
            <source>Input Filter Frame Size (0 = Disable)</source>
            <translation>입력 필터 프레임 크기(0 = 사용 안 함)</translation>
        </message>
        <message>
            <source>Output Mode</source>
            <translation>출력 모드</translation>
        </message>
        <message>
            <source>Output Scale Range Upper Limit</source>
            <translation>출력 스케일 범위 상한</translation>
        </message>
        <message>
            <source>Output Scale Range Lower Limit</source>
            <translation>출력 스케일 범위 하한</translation>
        </message>
        <message>
            <source>Output Update Time (0 = Disable)</source>
            <translation>출력 갱신 시간(0 = 사용 안 함)</translation>
        </message>
        <message>
            <source>Input Maximum Value</source>
            <translation>입력 최댓값</translation>
        </message>
        <message>
            <source>Input Minimum Value</source>
            <translation>입력 최솟값</translation>
        </message>
        <message>
            <source>Sensor Type</source>
            <translation>센서 유형</translation>
        </message>
        <message>
            <source>Channel Detect</source>
            <translation>채널 감지</translation>
        </message>
        <message>
            <source>Celsius / Fahrenheit</source>
            <translation>섭씨 / 화씨</translation>
        </message>
        <message>
            <source>Temperature Offset</source>
            <translation>온도 오프셋</translation>
        </message>
        <message>
            <source>Cold Junction Compensation Source</source>
            <translation>냉접점 보상 소스</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>채널 상태</translation>
        </message>
        <message>
            <source>Digital Input</source>
            <translation>디지털 입력</translation>
        </message>
        <message>
            <source>Pulse Input Method</source>
            <translation>펄스 입력 방식</translation>
        </message>
        <message>
            <source>Digital Input Polarity</source>
            <translation>디지털 입력 극성</translation>
        </message>
        <message>
            <source>DI Function</source>
            <translation>DI 기능</translation>
        </message>
        <message>
            <source>DI 1 Function</source>
            <translation>DI 1 기능</translation>
        </message>
        <message>
            <source>DI 2 Function</source>
            <translation>DI 2 기능</translation>
        </message>
        <message>
            <source>DI 3 Function</source>
            <translation>DI 3 기능</translation>
        </message>
        <message>
            <source>DI 4 Function</source>
            <translation>DI 4 기능</translation>
        </message>
        <message>
            <source>DI A Function</source>
            <translation>DI A 기능</translation>
        </message>
        <message>
            <source>DI B Function</source>
            <translation>DI B 기능</translation>
        </message>
        <message>
            <source>DI Z Function</source>
            <translation>DI Z 기능</translation>
        </message>
        <message>
            <source>DI Filter</source>
            <translation>DI 필터</translation>
        </message>
        <message>
            <source>DI 1 Filter</source>
            <translation>DI 1 필터</translation>
        </message>
        <message>
            <source>DI 2 Filter</source>
            <translation>DI 2 필터</translation>
        </message>
        <message>
            <source>DI 3 Filter</source>
            <translation>DI 3 필터</translation>
        </message>
        <message>
            <source>DI 4 Filter</source>
            <translation>DI 4 필터</translation>
        </message>
        <message>
            <source>DI A Filter</source>
            <translation>DI A 필터</translation>
        </message>
        <message>
            <source>DI B Filter</source>
            <translation>DI B 필터</translation>
        </message>
        <message>
            <source>DI Z Filter</source>
            <translation>DI Z 필터</translation>
        </message>
        <message>
            <source>Digital Output</source>
            <translation>디지털 출력</translation>
        </message>
        <message>
            <source>DO byte 0</source>
            <translation>DO 바이트 0</translation>
        </message>
        <message>
            <source>DO status byte 0</source>
            <translation>DO 상태 바이트 0</translation>
        </message>
        <message>
            <source>Pulse Output Method</source>
            <translation>펄스 출력 방식</translation>
        </message>
        <message>
            <source>Digital Output Polarity</source>
            <translation>디지털 출력 극성</translation>
        </message>
        <message>
            <source>DO Function</source>
            <translation>DO 기능</translation>
        </message>
        <message>
            <source>DO 1 Function</source>
            <translation>DO 1 기능</translation>
        </message>
        <message>
            <source>DO 2 Function</source>
            <translation>DO 2 기능</translation>
        </message>
        <message>
            <source>DO 3 Function</source>
            <translation>DO 3 기능</translation>
        </message>
        <message>
            <source>DO 4 Function</source>
            <translation>DO 4 기능</translation>
        </message>
        <message>
            <source>DO A Function</source>
            <translation>DO A 기능</translation>
        </message>
        <message>
            <source>DO B Function</source>
            <translation>DO B 기능</translation>
        </message>
        <message>
            <source>DO Abort Connection Option</source>
            <translation>DO 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO 1 abort connection option</source>
            <translation>DO 1 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO 2 abort connection option</source>
            <translation>DO 2 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO 3 abort connection option</source>
            <translation>DO 3 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO 4 abort connection option</source>
            <translation>DO 4 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO A abort connection option</source>
            <translation>DO A 연결 중단 옵션</translation>
        </message>
        <message>
            <source>DO B abort connection option</source>
            <translation>DO B 연결 중단 옵션</translation>
        </message>
        <message>
            <source>PWM Output Setting</source>
            <translation>PWM 출력 설정</translation>
        </message>
        <message>
            <source>PWM Output D0 setting</source>
            <translation>PWM 출력 D0 설정</translation>
        </message>
        <message>
            <source>PWM Output D1/PB setting</source>
            <translation>PWM 출력 D1/PB 설정</translation>
        </message>
        <message>
            <source>Setting0</source>
            <translation>설정 0</translation>
        </message>
        <message>
            <source>Setting0 Motion Cycle Time</source>
            <translation>설정 0 모션 주기 시간</translation>
        </message>
        <message>
            <source>Setting0 V Bias</source>
            <translation>설정 0 속도 바이어스</translation>
        </message>
        <message>
            <source>Backlash compensation (pulse)</source>
            <translation>백래시 보정(펄스)</translation>
        </message>
        <message>
            <source>Additional Position Modulo Range</source>
            <translation>추가 위치 모듈로 범위</translation>
        </message>
        <message>
            <source>1st additional position modulo range</source>
            <translation>제1 추가 위치 모듈로 범위</translation>
        </message>
        <message>
            <source>2nd additional position modulo range</source>
            <translation>제2 추가 위치 모듈로 범위</translation>
        </message>
        <message>
            <source>Additional Home Offset</source>
            <translation>추가 원점 오프셋</translation>
        </message>
        <message>
            <source>1st additional home offset</source>
            <translation>제1 추가 원점 오프셋</translation>
        </message>
        <message>
            <source>2nd additional home offset</source>
            <translation>제2 추가 원점 오프셋</translation>
        </message>
        <message>
            <source>Gear</source>
            <translation>전자 기어</translation>
        </message>
        <message>
            <source>Gear Master Direction Limit</source>
            <translation>기어 마스터 방향 제한</translation>
        </message>
        <message>
            <source>Gear Slave (PU) Direction Limit</source>
            <translation>기어 슬레이브(PU) 방향 제한</translation>
        </message>
        <message>
            <source>Gear Moving Average Size</source>
            <translation>기어 이동 평균 크기</translation>
        </message>
        <message>
            <source>Gear Following error window</source>
            <translation>기어 추종 오차 범위</translation>
        </message>
        <message>
            <source>Gear Following error time out</source>
            <translation>기어 추종 오차 시간 초과</translation>
        </message>
        <message>
            <source>Sub Error code</source>
            <translation>하위 오류 코드</translation>
        </message>
        <message>
            <source>CAM</source>
            <translation>전자 캠</translation>
        </message>
        <message>
            <source>CAM MasterOffset</source>
            <translation>캠 마스터 오프셋</translation>
        </message>
        <message>
            <source>CAM SlaveOffset</source>
            <translation>캠 슬레이브 오프셋</translation>
        </message>
        <message>
            <source>CAM StartMode (Slave Start Direction)</source>
            <translation>캠 시작 모드(슬레이브 시작 방향)</translation>
        </message>
        <message>
            <source>CAM EngageMode (Master)</source>
            <translation>캠 연동 모드(마스터)</translation>
        </message>
        <message>
            <source>CAM EngagePosition (Master)</source>
            <translation>캠 연동 위치(마스터)</translation>
        </message>
        <message>
            <source>CAM EngageDirection (Master)</source>
            <translation>캠 연동 방향(마스터)</translation>
        </message>
        <message>
            <source>Motion Output Setting</source>
            <translation>모션 출력 설정</translation>
        </message>
        <message>
            <source>Motion Output Setting 0</source>
            <translation>모션 출력 설정 0</translation>
        </message>
        <message>
            <source>Motion Output Setting 1</source>
            <translation>모션 출력 설정 1</translation>
        </message>
        <message>
            <source>Motion Output Setting 2</source>
            <translation>모션 출력 설정 2</translation>
        </message>
        <message>
            <source>Capture Channel Enable Byte 0</source>
            <translation>캡처 채널 활성화 바이트 0</translation>
        </message>
        <message>
            <source>Capture status byte 0</source>
            <translation>캡처 상태 바이트 0</translation>
        </message>
        <message>
            <source>Capture Setting</source>
            <translation>캡처 설정</translation>
        </message>
        <message>
            <source>Capture Setting Ch0</source>
            <translation>캡처 설정 채널 0</translation>
        </message>
        <message>
            <source>Capture Setting Ch1</source>
            <translation>캡처 설정 채널 1</translation>
        </message>
        <message>
            <source>Capture Setting Ch2</source>
            <translation>캡처 설정 채널 2</translation>
        </message>
        <message>
            <source>Capture Setting Ch3</source>
            <translation>캡처 설정 채널 3</translation>
        </message>
        <message>
            <source>Capture Setting Ch4</source>
            <translation>캡처 설정 채널 4</translation>
        </message>
        <message>
            <source>Capture Setting Ch5</source>
            <translation>캡처 설정 채널 5</translation>
        </message>
        <message>
            <source>Capture Value</source>
            <translation>캡처 값</translation>
        </message>
        <message>
            <source>Capture Value 0</source>
            <translation>캡처 값 0</translation>
        </message>
        <message>
            <source>Capture Value 1</source>
            <translation>캡처 값 1</translation>
        </message>
        <message>
            <source>Capture Value 2</source>
            <translation>캡처 값 2</translation>
        </message>
        <message>
            <source>Capture Value 3</source>
            <translation>캡처 값 3</translation>
        </message>
        <message>
            <source>Capture Value 4</source>
            <translation>캡처 값 4</translation>
        </message>
        <message>
            <source>Capture Value 5</source>
            <translation>캡처 값 5</translation>
        </message>
        <message>
            <source>Motion Trigger Setting</source>
            <translation>모션 트리거 설정</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 0</source>
            <translation>모션 트리거 설정 0</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 1</source>
            <translation>모션 트리거 설정 1</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 2</source>
            <translation>모션 트리거 설정 2</translation>
        </message>
        <message>
            <source>Motion Trigger Setting 3</source>
            <translation>모션 트리거 설정 3</translation>
        </message>
        <message>
            <source>Abort connection option code</source>
            <translation>연결 중단 옵션 코드</translation>
        </message>
        <message>
            <source>Error code</source>
            <translation>오류 코드</translation>
        </message>
        <message>
            <source>Controlword</source>
            <translation>제어 워드</translation>
        </message>
        <message>
            <source>Statusword</source>
            <translation>상태 워드</translation>
        </message>
        <message>
            <source>Fault reaction option code</source>
            <translation>고장 반응 옵션 코드</translation>
        </message>
        <message>
            <source>Mode of operation</source>
            <translation>운전 모드</translation>
        </message>
        <message>
            <source>Mode of operation display</source>
            <translation>운전 모드 표시</translation>
        </message>
        <message>
            <source>Position demand value</source>
            <translation>위치 지령값</translation>
        </message>
        <message>
            <source>Position actual internal value</source>
            <translation>내부 실제 위치값</translation>
        </message>
        <message>
            <source>Position actual value</source>
            <translation>실제 위치값</translation>
        </message>
        <message>
            <source>Velocity demand value</source>
            <translation>속도 지령값</translation>
        </message>
        <message>
            <source>Velocity actual value</source>
            <translation>실제 속도값</translation>
        </message>
        <message>
            <source>Target Position</source>
            <translation>목표 위치</translation>
        </message>
        <message>
            <source>Position Range Limit</source>
            <translation>위치 범위 제한</translation>
        </message>
        <message>
            <source>Min position range limit</source>
            <translation>위치 범위 최솟값</translation>
        </message>
        <message>
            <source>Max position range limit</source>
            <translation>위치 범위 최댓값</translation>
        </message>
        <message>
            <source>Home offset</source>
            <translation>원점 오프셋</translation>
        </message>
        <message>
            <source>Software Position Limit</source>
            <translation>소프트웨어 위치 제한</translation>
        </message>
        <message>
            <source>Min position limit</source>
            <translation>위치 최솟값 제한</translation>
        </message>
        <message>
            <source>Max position limit</source>
            <translation>위치 최댓값 제한</translation>
        </message>
        <message>
            <source>Max profile velocity</source>
            <translation>최대 프로파일 속도</translation>
        </message>
        <message>
            <source>Max motor speed</source>
            <translation>최대 모터 속도</translation>
        </message>
        <message>
            <source>Profile velocity</source>
            <translation>프로파일 속도</translation>
        </message>
        <message>
            <source>Profile acceleration</source>
            <translation>프로파일 가속도</translation>
        </message>
        <message>
            <source>Profile deceleration</source>
            <translation>프로파일 감속도</translation>
        </message>
        <message>
            <source>Quick stop deceleration</source>
            <translation>급정지 감속도</translation>
        </message>
        <message>
            <source>Position Encoder Resolution</source>
            <translation>위치 엔코더 분해능</translation>
        </message>
        <message>
            <source>Encoder increments</source>
            <translation>엔코더 증분</translation>
        </message>
        <message>
            <source>Motor revolutions</source>
            <translation>모터 회전수</translation>
        </message>
        <message>
            <source>Gear Ratio</source>
            <translation>기어비</translation>
        </message>
        <message>
            <source>Motor shaft revolutions</source>
            <translation>모터 축 회전수</translation>
        </message>
        <message>
            <source>Driving shaft revolutions</source>
            <translation>구동 축 회전수</translation>
        </message>
        <message>
            <source>Feed Constant</source>
            <translation>이송 상수</translation>
        </message>
        <message>
            <source>Feed</source>
            <translation>이송량</translation>
        </message>
        <message>
            <source>Shaft revolutions</source>
            <translation>축 회전수</translation>
        </message>
        <message>
            <source>Homing method</source>
            <translation>원점 복귀 방법</translation>
        </message>
        <message>
            <source>Homing Speeds</source>
            <translation>원점 복귀 속도</translation>
        </message>
        <message>
            <source>Homing speed during search for switch</source>
            <translation>스위치 검색 시 원점 복귀 속도</translation>
        </message>
        <message>
            <source>Homing speed during search for zero</source>
            <translation>영점 검색 시 원점 복귀 속도</translation>
        </message>
        <message>
            <source>Homing acceleration</source>
            <translation>원점 복귀 가속도</translation>
        </message>
        <message>
            <source>Profile jerk 1</source>
            <translation>프로파일 저크 1</translation>
        </message>
        <message>
            <source>Max acceleration</source>
            <translation>최대 가속도</translation>
        </message>
        <message>
            <source>Max deceleration</source>
            <translation>최대 감속도</translation>
        </message>
        <message>
            <source>Additional Position Actual Value</source>
            <translation>추가 실제 위치값</translation>
        </message>
        <message>
            <source>1st additional position actual value</source>
            <translation>제1 추가 실제 위치값</translation>
        </message>
        <message>
            <source>2nd additional position actual value</source>
            <translation>제2 추가 실제 위치값</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Increments</source>
            <translation>추가 위치 엔코더 분해능 증분</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - encoder increments</source>
            <translation>제1 추가 위치 엔코더 분해능 - 엔코더 증분</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - encoder increments</source>
            <translation>제2 추가 위치 엔코더 분해능 - 엔코더 증분</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Motor Shaft</source>
            <translation>추가 기어비 모터 축</translation>
        </message>
        <message>
            <source>1st additional gear ratio - motor shaft revolutions</source>
            <translation>제1 추가 기어비 - 모터 축 회전수</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - motor shaft revolutions</source>
            <translation>제2 추가 기어비 - 모터 축 회전수</translation>
        </message>
        <message>
            <source>Additional Feed Constant Feed</source>
            <translation>추가 이송 상수 이송량</translation>
        </message>
        <message>
            <source>1st additional feed constant - feed</source>
            <translation>제1 추가 이송 상수 - 이송량</translation>
        </message>
        <message>
            <source>2nd additional feed constant - feed</source>
            <translation>제2 추가 이송 상수 - 이송량</translation>
        </message>
        <message>
            <source>Additional Position Encoder Resolution Revolutions</source>
            <translation>추가 위치 엔코더 분해능 회전수</translation>
        </message>
        <message>
            <source>1st additional position encoder resolution - motor revolutions</source>
            <translation>제1 추가 위치 엔코더 분해능 - 모터 회전수</translation>
        </message>
        <message>
            <source>2nd additional position encoder resolution - motor revolutions</source>
            <translation>제2 추가 위치 엔코더 분해능 - 모터 회전수</translation>
        </message>
        <message>
            <source>Additional Gear Ratio Driving Shaft</source>
            <translation>추가 기어비 구동 축</translation>
        </message>
        <message>
            <source>1st additional gear ratio - driving shaft revolutions</source>
            <translation>제1 추가 기어비 - 구동 축 회전수</translation>
        </message>
        <message>
            <source>2nd additional gear ratio - driving shaft revolutions</source>
            <translation>제2 추가 기어비 - 구동 축 회전수</translation>
        </message>
        <message>
            <source>Additional Feed Constant Driving Shaft</source>
            <translation>추가 이송 상수 구동 축</translation>
        </message>
        <message>
            <source>1st additional feed constant - driving shaft revolutions</source>
            <translation>제1 추가 이송 상수 - 구동 축 회전수</translation>
        </message>
        <message>
            <source>2nd additional feed constant - driving shaft revolutions</source>
            <translation>제2 추가 이송 상수 - 구동 축 회전수</translation>
        </message>
        <message>
            <source>Position demand internal value</source>
            <translation>내부 위치 지령값</translation>
        </message>
        <message>
            <source>Digital inputs</source>
            <translation>디지털 입력</translation>
        </message>
        <message>
            <source>Target velocity</source>
            <translation>목표 속도</translation>
        </message>
        <message>
            <source>Counter0</source>
            <translation>카운터 0</translation>
        </message>
        <message>
            <source>Counter0 Value</source>
            <translation>카운터 0 값</translation>
        </message>
        <message>
            <source>Counter0 Computed Value</source>
            <translation>카운터 0 계산 값</translation>
        </message>
        <message>
            <source>Counter0 Control bit</source>
            <translation>카운터 0 제어 비트</translation>
        </message>
        <message>
            <source>Counter0 Initial value</source>
            <translation>카운터 0 초깃값</translation>
        </message>
        <message>
            <source>Counter0 Mode</source>
            <translation>카운터 0 모드</translation>
        </message>
        <message>
            <source>Counter0 Computed mode</source>
            <translation>카운터 0 계산 모드</translation>
        </message>
        <message>
            <source>Counter0 Sampling time</source>
            <translation>카운터 0 샘플링 시간</translation>
        </message>
        <message>
            <source>Counter1</source>
            <translation>카운터 1</translation>
        </message>
        <message>
            <source>Counter1 Value</source>
            <translation>카운터 1 값</translation>
        </message>
        <message>
            <source>Counter1 Computed Value</source>
            <translation>카운터 1 계산 값</translation>
        </message>
        <message>
            <source>Counter1 Control bit</source>
            <translation>카운터 1 제어 비트</translation>
        </message>
        <message>
            <source>Counter1 Initial value</source>
            <translation>카운터 1 초깃값</translation>
        </message>
        <message>
            <source>Counter1 Mode</source>
            <translation>카운터 1 모드</translation>
        </message>
        <message>
            <source>Counter1 Computed mode</source>
            <translation>카운터 1 계산 모드</translation>
        </message>
        <message>
            <source>Counter1 Sampling time</source>
            <translation>카운터 1 샘플링 시간</translation>
        </message>
        <message>
            <source>Counter2</source>
            <translation>카운터 2</translation>
        </message>
        <message>
            <source>Counter2 Value</source>
            <translation>카운터 2 값</translation>
        </message>
        <message>
            <source>Counter2 Computed Value</source>
            <translation>카운터 2 계산 값</translation>
        </message>
        <message>
            <source>Counter2 Control bit</source>
            <translation>카운터 2 제어 비트</translation>
        </message>
        <message>
            <source>Counter2 Initial value</source>
            <translation>카운터 2 초깃값</translation>
        </message>
        <message>
            <source>Counter2 Mode</source>
            <translation>카운터 2 모드</translation>
        </message>
        <message>
            <source>Counter2 Computed mode</source>
            <translation>카운터 2 계산 모드</translation>
        </message>
        <message>
            <source>Counter2 Sampling time</source>
            <translation>카운터 2 샘플링 시간</translation>
        </message>
        <message>
            <source>Counter3</source>
            <translation>카운터 3</translation>
        </message>
        <message>
            <source>Counter3 Value</source>
            <translation>카운터 3 값</translation>
        </message>
        <message>
            <source>Counter3 Computed Value</source>
            <translation>카운터 3 계산 값</translation>
        </message>
        <message>
            <source>Counter3 Control bit</source>
            <translation>카운터 3 제어 비트</translation>
        </message>
        <message>
            <source>Counter3 Initial value</source>
            <translation>카운터 3 초깃값</translation>
        </message>
        <message>
            <source>Counter3 Mode</source>
            <translation>카운터 3 모드</translation>
        </message>
        <message>
            <source>Counter3 Computed mode</source>
            <translation>카운터 3 계산 모드</translation>
        </message>
        <message>
            <source>Counter3 Sampling time</source>
            <translation>카운터 3 샘플링 시간</translation>
        </message>
        <message>
            <source>Module Mode</source>
            <translation>모듈 모드</translation>
        </message>
        <message>
            <source>2 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>5 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>10 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>15 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>25 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>60 ms</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>0.5 ms (fast conversion, one channel only)</source>
            <translation>0.5 ms(고속 변환, 단일 채널만)</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>사용 안 함</translation>
        </message>
        <message>
            <source>-10 V ~ 10 V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-5 V ~ 5 V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 V ~ 5 V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-20 mA ~ 20 mA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>4 mA ~ 20 mA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close</source>
            <translation>끄기</translation>
        </message>
        <message>
            <source>J-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>S-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>T-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>N-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>L-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>U-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TXK/XK(L)-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TBP/BP A1-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TBP/BP A2-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TBP/BP A3-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>M-Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT100-385</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT100-392</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT1000-385</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT1000-392</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LGNi1000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ni100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ni1000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cu50</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cu100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User-defined</source>
            <translation>사용자 정의</translation>
        </message>
        <message>
            <source>0-500Ω</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>0-5KΩ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-2V-2V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-1V-1V</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-500mV-500mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-250mV-250mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-125mV-125mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-62.5mV-62.5mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>-31.5mV-31.5mV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>JPT100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT200</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PT500</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ni120</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Celsius</source>
            <translation>섭씨</translation>
        </message>
        <message>
            <source>Fahrenheit</source>
            <translation>화씨</translation>
        </message>
        <message>
            <source>Built-in temperature sensor</source>
            <translation>내장 온도 센서</translation>
        </message>
        <message>
            <source>Channel 0 temperature</source>
            <translation>채널 0 온도</translation>
        </message>
        <message>
            <source>Channel 1 temperature</source>
            <translation>채널 1 온도</translation>
        </message>
        <message>
            <source>Channel 2 temperature</source>
            <translation>채널 2 온도</translation>
        </message>
        <message>
            <source>Channel 3 temperature</source>
            <translation>채널 3 온도</translation>
        </message>
        <message>
            <source>General Input</source>
            <translation>일반 입력</translation>
        </message>
        <message>
            <source>Simple Counter 0/1</source>
            <translation>단순 카운터 0/1</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 1X</source>
            <translation>양방향 카운터 0(A/B상 1X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 2X</source>
            <translation>양방향 카운터 0(A/B상 2X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 A/B Phase Quadrature 4X</source>
            <translation>양방향 카운터 0(A/B상 4X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Up &amp; down</source>
            <translation>양방향 카운터 0(업/다운)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 Pulse &amp; Direction</source>
            <translation>양방향 카운터 0(펄스/방향)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 RunStop &amp; Reset</source>
            <translation>양방향 카운터 1(런/스톱 및 리셋)</translation>
        </message>
        <message>
            <source>Simple Counter 2/3 RunStop</source>
            <translation>단순 카운터 2/3 런/스톱</translation>
        </message>
        <message>
            <source>Simple Counter 2/3</source>
            <translation>단순 카운터 2/3</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 1X</source>
            <translation>양방향 카운터 1(A/B상 1X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 2X</source>
            <translation>양방향 카운터 1(A/B상 2X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 A/B Phase Quadrature 4X</source>
            <translation>양방향 카운터 1(A/B상 4X)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Up &amp; down</source>
            <translation>양방향 카운터 1(업/다운)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 1 Pulse &amp; Direction</source>
            <translation>양방향 카운터 1(펄스/방향)</translation>
        </message>
        <message>
            <source>Bidirectional Counter 0 RunStop &amp; Reset</source>
            <translation>양방향 카운터 0(런/스톱 및 리셋)</translation>
        </message>
        <message>
            <source>Simple Counter 0/1 RunStop</source>
            <translation>단순 카운터 0/1 런/스톱</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>모듈 구성이 변경됨</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>모듈 버스 통신 오류</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>모듈 수가 16개를 초과함</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>모듈 전원 과부하</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>라이프 가드 시간 초과</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>알 수 없는 모듈이 감지됨</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>모듈 파라미터 오류</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>내장 I/O 오류</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>워치독 리셋 발생</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>내부 메모리 오류</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>필드버스 연결 끊김</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>예약됨</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>채널 0 입력 범위 초과</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>채널 1 입력 범위 초과</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>채널 2 입력 범위 초과</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>채널 3 입력 범위 초과</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>채널 0 입력 범위 미달</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>채널 1 입력 범위 미달</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>채널 2 입력 범위 미달</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>채널 3 입력 범위 미달</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>채널 0 단선</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>채널 1 단선</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>채널 2 단선</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>채널 3 단선</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>외부 24 V 전원 장애</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>파라미터 설정 오류</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>하드웨어 고장</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>모듈 내부 통신 오류</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>채널 0 범위 초과</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>채널 1 범위 초과</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>채널 2 범위 초과</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>채널 3 범위 초과</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>채널 0 범위 미달</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>채널 1 범위 미달</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>채널 2 범위 미달</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>채널 3 범위 미달</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>채널 0 센서 단선</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>채널 1 센서 단선</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>채널 2 센서 단선</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>채널 3 센서 단선</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>냉접점 보상 오류</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>매핑 테이블 오류</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>정상</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>범위 초과</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>범위 미달</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>센서 단선</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>사용 안 함</translation>
        </message>
    </context>
    <context>
        <name>KSTHsoExecuteDialog</name>
        <message>
            <source>High Speed Output Settings</source>
            <translation>고속 출력 설정</translation>
        </message>
        <message>
            <source>Operation State</source>
            <translation>동작 상태</translation>
        </message>
        <message>
            <source>Init Mode</source>
            <translation>초기화 모드</translation>
        </message>
        <message>
            <source>Pre-operation Mode</source>
            <translation>사전 운전 모드</translation>
        </message>
        <message>
            <source>Operation Mode</source>
            <translation>운전 모드</translation>
        </message>
        <message>
            <source>Led Setting</source>
            <translation>LED 설정</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to Input0/Input1</source>
            <translation>LED IN0/IN1을 입력0/입력1에 할당</translation>
        </message>
        <message>
            <source>LED IN0/IN1 to HSO1/HSO2</source>
            <translation>LED IN0/IN1을 HSO1/HSO2에 할당</translation>
        </message>
        <message>
            <source>Current Mode :</source>
            <translation>현재 모드:</translation>
        </message>
        <message>
            <source>Coil On Off</source>
            <translation>코일 켜기/끄기</translation>
        </message>
        <message>
            <source>PWM output</source>
            <translation>PWM 출력</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>모션</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>A high speed output is still running. Close and leave it running?</source>
            <translation>고속 출력이 아직 동작 중입니다. 동작 상태로 두고 닫으시겠습니까?</translation>
        </message>
    </context>
    <context>
        <name>KSTXmlParser</name>
        <message>
            <source>at line %1</source>
            <translation>(%1행)</translation>
        </message>
        <message>
            <source>the end of the file</source>
            <translation>파일의 끝</translation>
        </message>
        <message>
            <source>XML error at line %1, column %2: %3</source>
            <translation>XML 오류(%1행, %2열): %3</translation>
        </message>
        <message>
            <source>Expected %1 but found %2 %3.</source>
            <translation>%1이(가) 필요하지만 %2이(가) 있습니다 %3.</translation>
        </message>
        <message>
            <source>&lt;%1&gt; at line %2 must not contain elements, found %3 %4.</source>
            <translation>%2행의 &lt;%1&gt;에는 요소를 넣을 수 없지만 %3이(가) 있습니다 %4.</translation>
        </message>
        <message>
            <source>Motion group "%1" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.</source>
            <translation>%2행의 모션 그룹 "%1"은(는) %3바이트입니다. 모션 그룹은 최대 %4바이트입니다.</translation>
        </message>
        <message>
            <source>Motion object "%1" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.</source>
            <translation>%2행의 모션 객체 "%1"은(는) %3바이트입니다. 모션 객체는 최대 %4바이트입니다.</translation>
        </message>
        <message>
            <source>a member default</source>
            <translation>멤버 기본값</translation>
        </message>
        <message>
            <source>%1: DefaultValue %2 of &lt;Ref&gt; "%3" at line %4.</source>
            <translation>%1: %4행 &lt;Ref&gt; "%3"의 DefaultValue %2.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 is %3 words long; a register block holds at most %4 words.</source>
            <translation>%2행의 &lt;Ref&gt; "%1"은(는) %3워드입니다. 레지스터 블록은 최대 %4워드입니다.</translation>
        </message>
        <message>
            <source>&lt;Ref&gt; "%1" at line %2 nests groups deeper than %3 levels.</source>
            <translation>%2행의 &lt;Ref&gt; "%1"은(는) 그룹 중첩이 %3단계를 넘습니다.</translation>
        </message>
        <message>
            <source>%1: Number "%2" of command "%3" %4.</source>
            <translation>%1: 명령 "%3"의 Number "%2" %4.</translation>
        </message>
        <message>
            <source>tag has wrong attribute</source>
            <translation>태그의 속성이 잘못되었습니다</translation>
        </message>
        <message>
            <source>&lt;%1&gt; %2 must have ID as its first attribute.</source>
            <translation>&lt;%1&gt; %2의 첫 번째 속성은 ID여야 합니다.</translation>
        </message>
        <message>
            <source>The file %1 is missing.</source>
            <translation>%1 파일이 없습니다.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>%1 파일을 읽을 수 없습니다: %2</translation>
        </message>
    </context>
    <context>
        <name>ModbusInfoDialog</name>
        <message>
            <source>Modbus address information</source>
            <translation>Modbus 주소 정보</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Read function code</source>
            <translation>읽기 함수 코드</translation>
        </message>
        <message>
            <source>Write function code</source>
            <translation>쓰기 함수 코드</translation>
        </message>
        <message>
            <source>0 base hex address</source>
            <translation>0 기준 주소(16진수)</translation>
        </message>
        <message>
            <source>0 base dec address</source>
            <translation>0 기준 주소(10진수)</translation>
        </message>
        <message>
            <source>1 base hex address</source>
            <translation>1 기준 주소(16진수)</translation>
        </message>
        <message>
            <source>1 base dec address</source>
            <translation>1 기준 주소(10진수)</translation>
        </message>
        <message>
            <source>Bit offset</source>
            <translation>비트 오프셋</translation>
        </message>
    </context>
    <context>
        <name>ModbusParameterAddress</name>
        <message>
            <source>Value is not valid decimal format or range is out of %1~%2</source>
            <translation>값이 올바른 10진수 형식이 아니거나 %1~%2 범위를 벗어났습니다</translation>
        </message>
        <message>
            <source>Length should be less than %1</source>
            <translation>길이는 %1보다 작아야 합니다</translation>
        </message>
        <message>
            <source>Text should not be empty.</source>
            <translation>텍스트는 비워 둘 수 없습니다.</translation>
        </message>
        <message>
            <source>Value should be Hex format.</source>
            <translation>값은 16진수 형식이어야 합니다.</translation>
        </message>
        <message>
            <source>Value should be float format.</source>
            <translation>값은 부동 소수점 형식이어야 합니다.</translation>
        </message>
    </context>
    <context>
        <name>ModelParameterSelectDlg</name>
        <message>
            <source>Channel Select</source>
            <translation>채널 선택</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>모두 선택</translation>
        </message>
        <message>
            <source>Unselect All</source>
            <translation>모두 선택 해제</translation>
        </message>
        <message>
            <source>Modbus TCP slave version :</source>
            <translation>Modbus TCP 슬레이브 버전:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>채널</translation>
        </message>
        <message>
            <source>Init</source>
            <translation>초기화</translation>
        </message>
        <message>
            <source>In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>CodeSys에서 Modbus 슬레이브 초기화의 최대 개수는 20개입니다.</translation>
        </message>
        <message>
            <source>Choose location to save PLCOpenXML file</source>
            <translation>PLCOpenXML 파일을 저장할 위치 선택</translation>
        </message>
        <message>
            <source>PLCOpenXML(*.xml);; All files (*.*)</source>
            <translation>PLCOpenXML 파일 (*.xml);; 모든 파일 (*.*)</translation>
        </message>
        <message>
            <source>%1 exceeding the channel limit, the max number of channel is 127</source>
            <translation>%1이(가) 채널 한도를 초과합니다. 최대 채널 수는 127개입니다</translation>
        </message>
        <message>
            <source>%1 exceeding the inits limit
 In CodeSys, the maximum number of Modbus Slave inits is 20.</source>
            <translation>%1이(가) 초기화 한도를 초과합니다
 CodeSys에서 Modbus 슬레이브 초기화의 최대 개수는 20개입니다.</translation>
        </message>
        <message>
            <source>Successfully export file</source>
            <translation>파일을 내보냈습니다</translation>
        </message>
        <message>
            <source>Failed to write file</source>
            <translation>파일을 쓰지 못했습니다</translation>
        </message>
        <message>
            <source>No files has been exported!</source>
            <translation>내보낸 파일이 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ModuleList</name>
        <message>
            <source>Module catalog '%1' cannot be read; no module models are available.</source>
            <translation>모듈 카탈로그 '%1'을(를) 읽을 수 없습니다. 사용할 수 있는 모듈 모델이 없습니다.</translation>
        </message>
        <message>
            <source>kind %1 is no module kind (0 to 4); the row is skipped.</source>
            <translation>종류 %1은(는) 모듈 종류(0~4)가 아닙니다. 이 행은 건너뜁니다.</translation>
        </message>
        <message>
            <source>product code '%1' is not a number; the row is skipped.</source>
            <translation>제품 코드 '%1'은(는) 숫자가 아닙니다. 이 행은 건너뜁니다.</translation>
        </message>
    </context>
    <context>
        <name>NetworkAdapter</name>
        <message>
            <source>Exceed the maximum number 16 of modules.</source>
            <translation>최대 모듈 수 16개를 초과했습니다.</translation>
        </message>
        <message>
            <source>Exceed the maximum power supply 10 W, current power consumption %1 W</source>
            <translation>최대 공급 전력 10 W를 초과했습니다. 현재 소비 전력 %1 W</translation>
        </message>
    </context>
    <context>
        <name>NetworkSettingDlg</name>
        <message>
            <source>Mac Address :</source>
            <translation>MAC 주소:</translation>
        </message>
        <message>
            <source>IP Address :</source>
            <translation>IP 주소:</translation>
        </message>
        <message>
            <source>Sub Mask :</source>
            <translation>서브넷 마스크:</translation>
        </message>
        <message>
            <source>Gateway :</source>
            <translation>게이트웨이:</translation>
        </message>
        <message>
            <source>Change IP address</source>
            <translation>IP 주소 변경</translation>
        </message>
        <message>
            <source>Connection failed. cannot connect to Target: %1 IP: %2</source>
            <translation>연결에 실패했습니다. 대상에 연결할 수 없습니다: %1 IP: %2</translation>
        </message>
        <message>
            <source>IP changing only effect on this project.</source>
            <translation>IP 변경은 이 프로젝트에만 적용됩니다.</translation>
        </message>
        <message>
            <source>Change IP address(Offline)</source>
            <translation>IP 주소 변경(오프라인)</translation>
        </message>
        <message>
            <source>Change IP to %1, Submask to %2, Gateway to %3. Target: %4</source>
            <translation>IP를 %1(으)로, 서브넷 마스크를 %2(으)로, 게이트웨이를 %3(으)로 변경했습니다. 대상: %4</translation>
        </message>
        <message>
            <source>Change IP to %1 locally(Project only), Target: %2</source>
            <translation>IP를 %1(으)로 로컬에서 변경했습니다(프로젝트만). 대상: %2</translation>
        </message>
        <message>
            <source>Failed to send the new IP settings: no network adapter could send them. Target: %1</source>
            <translation>새 IP 설정을 보내지 못했습니다. 보낼 수 있는 네트워크 어댑터가 없습니다. 대상: %1</translation>
        </message>
    </context>
    <context>
        <name>OndrixApplication</name>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'.</source>
            <translation>작업에 실패했습니다. 커플러 프로파일에 '%1' 파라미터가 없습니다.</translation>
        </message>
        <message>
            <source>Operation failed. %1</source>
            <translation>작업에 실패했습니다. %1</translation>
        </message>
    </context>
    <context>
        <name>ParameterTreeWidget</name>
        <message>
            <source>Update project value failed. Reason: %1. Target: %2, %3</source>
            <translation>프로젝트 값을 업데이트하지 못했습니다. 이유: %1. 대상: %2, %3</translation>
        </message>
        <message>
            <source>Warning: The valid value should be between %1~%2. Target: %3, %4</source>
            <translation>경고: 유효한 값은 %1~%2 사이여야 합니다. 대상: %3, %4</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Failed to connect to network coupler. Please check field of IP is correct. Target: %1.</source>
            <translation>네트워크 커플러에 연결하지 못했습니다. IP 주소가 올바른지 확인하십시오. 대상: %1.</translation>
        </message>
        <message>
            <source>Operation failed. Current firmware version of this coupler is '%1'. Please update the firmware of coupler to version above '1.0.1.0' for supporting analog and temperature module.</source>
            <translation>작업에 실패했습니다. 이 커플러의 현재 펌웨어 버전은 '%1'입니다. 아날로그 및 온도 모듈을 지원하려면 커플러 펌웨어를 '1.0.1.0' 이상으로 업데이트하십시오.</translation>
        </message>
        <message>
            <source>Connection failed. Please check field of IP and port is correct.</source>
            <translation>연결에 실패했습니다. IP 주소와 포트가 올바른지 확인하십시오.</translation>
        </message>
        <message>
            <source>Detect unrecognized module(s). Please download newer version of %1.</source>
            <translation>인식할 수 없는 모듈이 감지되었습니다. 최신 버전의 %1을(를) 다운로드하십시오.</translation>
        </message>
        <message>
            <source>Module setting is different between online and offline. Target: %1</source>
            <translation>온라인과 오프라인의 모듈 설정이 다릅니다. 대상: %1</translation>
        </message>
        <message>
            <source>Offline and online configuration is different. Please correct problems according to next dialog.</source>
            <translation>오프라인과 온라인 구성이 다릅니다. 다음 대화 상자에 따라 문제를 수정하십시오.</translation>
        </message>
        <message>
            <source>Operation failed. The coupler profile has no parameter '%1'. Target: %2</source>
            <translation>작업에 실패했습니다. 커플러 프로파일에 파라미터 '%1'이(가) 없습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Temperatrue</source>
            <translation>온도</translation>
        </message>
        <message>
            <source>Analog</source>
            <translation>아날로그</translation>
        </message>
    </context>
    <context>
        <name>QtTemperatureChart</name>
        <message>
            <source>Temperature/Analog Chart</source>
            <translation>온도/아날로그 차트</translation>
        </message>
    </context>
    <context>
        <name>RemoteModifyIP</name>
        <message>
            <source>RemoteModifyIP</source>
            <translation>장치 IP 변경</translation>
        </message>
        <message>
            <source>IP :</source>
            <translation>IP:</translation>
        </message>
        <message>
            <source>Subnet mask :</source>
            <translation>서브넷 마스크:</translation>
        </message>
        <message>
            <source>Gateway:</source>
            <translation>게이트웨이:</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>적용</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>SpecialCommandDlg</name>
        <message>
            <source>Special Commands</source>
            <translation>특수 명령</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>보내기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Do you want to send command "%1"</source>
            <translation>"%1" 명령을 보내시겠습니까?</translation>
        </message>
        <message>
            <source>Send command "%1" failed. Target: %2</source>
            <translation>"%1" 명령을 보내지 못했습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Send command "%1" successfully. Target: %2</source>
            <translation>"%1" 명령을 보냈습니다. 대상: %2</translation>
        </message>
    </context>
    <context>
        <name>StationMonitor</name>
        <message>
            <source>Failed to start monitoring. %1</source>
            <translation>모니터링을 시작하지 못했습니다. %1</translation>
        </message>
        <message>
            <source>Do you want to stop monitoring?</source>
            <translation>모니터링을 중지하시겠습니까?</translation>
        </message>
        <message>
            <source>There has at least two network coupler has same IP. Target: %1</source>
            <translation>둘 이상의 네트워크 커플러가 같은 IP를 사용합니다. 대상: %1</translation>
        </message>
        <message>
            <source>Online setting is different to project setting. Target: %1</source>
            <translation>온라인 설정이 프로젝트 설정과 다릅니다. 대상: %1</translation>
        </message>
        <message>
            <source>Connection failed. Target: %1</source>
            <translation>연결에 실패했습니다. 대상: %1</translation>
        </message>
        <message>
            <source>Monitor is started.</source>
            <translation>모니터링을 시작했습니다.</translation>
        </message>
        <message>
            <source>Monitoring is stopped.</source>
            <translation>모니터링을 중지했습니다.</translation>
        </message>
    </context>
    <context>
        <name>TavrelOndrix</name>
        <message>
            <source>Ondrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IO / Modules</source>
            <translation>I/O / 모듈</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>채널 이름</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>유형</translation>
        </message>
        <message>
            <source>Online Value</source>
            <translation>온라인 값</translation>
        </message>
        <message>
            <source>Project Value</source>
            <translation>프로젝트 값</translation>
        </message>
        <message>
            <source>Address Map</source>
            <translation>주소 맵</translation>
        </message>
        <message>
            <source>Slot# / Model</source>
            <translation>슬롯 번호 / 모델</translation>
        </message>
        <message>
            <source>Ch#</source>
            <translation>채널 번호</translation>
        </message>
        <message>
            <source>Input Word(3x)</source>
            <translation>입력 워드(3x)</translation>
        </message>
        <message>
            <source>Input Bit(1x)</source>
            <translation>입력 비트(1x)</translation>
        </message>
        <message>
            <source>Output Word(4x)</source>
            <translation>출력 워드(4x)</translation>
        </message>
        <message>
            <source>Output Bit(0x)</source>
            <translation>출력 비트(0x)</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>파라미터</translation>
        </message>
        <message>
            <source>Modbus Mapping</source>
            <translation>Modbus 매핑</translation>
        </message>
        <message>
            <source>Power Information</source>
            <translation>전원 정보</translation>
        </message>
        <message>
            <source>Total Consumption(5V)</source>
            <translation>총 소비 전력(5V)</translation>
        </message>
        <message>
            <source>Total Consumption(24V)</source>
            <translation>총 소비 전력(24V)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>파일(&amp;F)</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>View</source>
            <translation>보기</translation>
        </message>
        <message>
            <source>Online</source>
            <translation>온라인</translation>
        </message>
        <message>
            <source>Tools</source>
            <translation>도구</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>언어 변경</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>도움말</translation>
        </message>
        <message>
            <source>Toolbar</source>
            <translation>도구 모음</translation>
        </message>
        <message>
            <source>Project Window</source>
            <translation>프로젝트 창</translation>
        </message>
        <message>
            <source>Log Message</source>
            <translation>로그 메시지</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>날짜</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>메시지</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Ctrl+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation>새로 만들기</translation>
        </message>
        <message>
            <source>Ctrl+N</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Ctrl+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save As</source>
            <translation>다른 이름으로 저장</translation>
        </message>
        <message>
            <source>Export Tag</source>
            <translation>태그 내보내기</translation>
        </message>
        <message>
            <source>Export PLCopenXML</source>
            <translation>PLCopenXML 내보내기</translation>
        </message>
        <message>
            <source>Export EtherNet/IP EDS</source>
            <translation>EtherNet/IP EDS 내보내기</translation>
        </message>
        <message>
            <source>Network Coupler</source>
            <translation>네트워크 커플러</translation>
        </message>
        <message>
            <source>Ctrl+A</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Module</source>
            <translation>모듈</translation>
        </message>
        <message>
            <source>Ctrl+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Up</source>
            <translation>위로 이동</translation>
        </message>
        <message>
            <source>Shift+Up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move Down</source>
            <translation>아래로 이동</translation>
        </message>
        <message>
            <source>Shift+Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>Ctrl+R</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Change IP (Offline)</source>
            <translation>IP 변경(오프라인)</translation>
        </message>
        <message>
            <source>Automatic Scan</source>
            <translation>자동 검색</translation>
        </message>
        <message>
            <source>Shift+S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compare with Offline</source>
            <translation>오프라인과 비교</translation>
        </message>
        <message>
            <source>Shift+C</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation>다운로드</translation>
        </message>
        <message>
            <source>Download All</source>
            <translation>모두 다운로드</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>업로드</translation>
        </message>
        <message>
            <source>Upload All</source>
            <translation>모두 업로드</translation>
        </message>
        <message>
            <source>Special Commands</source>
            <translation>특수 명령</translation>
        </message>
        <message>
            <source>Change IP</source>
            <translation>IP 변경</translation>
        </message>
        <message>
            <source>User-Defined Temp. Table</source>
            <translation>사용자 정의 온도 테이블</translation>
        </message>
        <message>
            <source>Start Monitoring</source>
            <translation>모니터링 시작</translation>
        </message>
        <message>
            <source>Shift+M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitoring Once</source>
            <translation>1회 모니터링</translation>
        </message>
        <message>
            <source>Stop Monitoring</source>
            <translation>모니터링 중지</translation>
        </message>
        <message>
            <source>Shift+O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modbus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About Ondrix...</source>
            <translation>Ondrix 정보...</translation>
        </message>
        <message>
            <source>High Speed Output Point Setting</source>
            <translation>고속 출력 점 설정</translation>
        </message>
        <message>
            <source>Chinese Simplified</source>
            <translation>중국어(간체)</translation>
        </message>
        <message>
            <source>Chinese Tradition</source>
            <translation>중국어(번체)</translation>
        </message>
        <message>
            <source>English</source>
            <translation>영어</translation>
        </message>
        <message>
            <source>French</source>
            <translation>프랑스어</translation>
        </message>
        <message>
            <source>German</source>
            <translation>독일어</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>이탈리아어</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>일본어</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>한국어</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>폴란드어</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>러시아어</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>스페인어</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>터키어</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1</source>
            <translation>파라미터 다운로드가 완료되었습니다. 대상: %1</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1</source>
            <translation>파라미터 다운로드에 실패했습니다. 대상: %1</translation>
        </message>
        <message>
            <source>Download parameters is completed. Target: %1 and it's modules</source>
            <translation>파라미터 다운로드가 완료되었습니다. 대상: %1 및 해당 모듈</translation>
        </message>
        <message>
            <source>Download parameters is failed. Target: %1 and all it's modules</source>
            <translation>파라미터 다운로드에 실패했습니다. 대상: %1 및 모든 모듈</translation>
        </message>
        <message>
            <source>output bit/value</source>
            <translation>출력 비트/값</translation>
        </message>
        <message>
            <source>parameters</source>
            <translation>파라미터</translation>
        </message>
        <message>
            <source>Upload %1 is completed. Target: %2</source>
            <translation>업로드(%1)가 완료되었습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Upload %1 is failed. Target: %2</source>
            <translation>업로드(%1)에 실패했습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Upload parameteres is completed. Target: %1 and it's modules</source>
            <translation>파라미터 업로드가 완료되었습니다. 대상: %1 및 해당 모듈</translation>
        </message>
        <message>
            <source>Upload parameteres is failed. Target: %1 and it's modules</source>
            <translation>파라미터 업로드에 실패했습니다. 대상: %1 및 해당 모듈</translation>
        </message>
        <message>
            <source>output bit</source>
            <translation>출력 비트</translation>
        </message>
        <message>
            <source>Monitor %1 is completed. Target: %2</source>
            <translation>모니터링(%1)이 완료되었습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Monitor %1 is failed. Target: %2</source>
            <translation>모니터링(%1)에 실패했습니다. 대상: %2</translation>
        </message>
        <message>
            <source>Select directory to export tag</source>
            <translation>태그를 내보낼 폴더 선택</translation>
        </message>
        <message>
            <source>Target: %1 has error. Error code: %2. Error message: %3</source>
            <translation>대상: %1에 오류가 있습니다. 오류 코드: %2. 오류 메시지: %3</translation>
        </message>
        <message>
            <source>Project is modified. Do you want to save?</source>
            <translation>프로젝트가 수정되었습니다. 저장하시겠습니까?</translation>
        </message>
        <message>
            <source>New empty project is created.</source>
            <translation>새 빈 프로젝트를 만들었습니다.</translation>
        </message>
        <message>
            <source>Select Tavrel Ondrix Project to open</source>
            <translation>열 Tavrel Ondrix 프로젝트 선택</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp);; All files (*.*)</source>
            <translation>Ondrix 프로젝트 (*.ondp);; 모든 파일 (*.*)</translation>
        </message>
        <message>
            <source>Open project is completed. Path: %1</source>
            <translation>프로젝트를 열었습니다. 경로: %1</translation>
        </message>
        <message>
            <source>Open project is failed. Path: %1</source>
            <translation>프로젝트를 열지 못했습니다. 경로: %1</translation>
        </message>
        <message>
            <source>Cannot open project file created by newer version %1, Current version: %2</source>
            <translation>최신 버전 %1에서 만든 프로젝트 파일은 열 수 없습니다. 현재 버전: %2</translation>
        </message>
        <message>
            <source>Choose location to save project file</source>
            <translation>프로젝트 파일을 저장할 위치 선택</translation>
        </message>
        <message>
            <source>Ondrix Project(*.ondp)</source>
            <translation>Ondrix 프로젝트 (*.ondp)</translation>
        </message>
        <message>
            <source>Save project is failed. Path: %1</source>
            <translation>프로젝트를 저장하지 못했습니다. 경로: %1</translation>
        </message>
        <message>
            <source>Save project is completed. Path: %1</source>
            <translation>프로젝트를 저장했습니다. 경로: %1</translation>
        </message>
        <message>
            <source>Add network coupler successfully, Target: %1</source>
            <translation>네트워크 커플러를 추가했습니다. 대상: %1</translation>
        </message>
        <message>
            <source>Failed to add module "%1". %2</source>
            <translation>모듈 "%1"을(를) 추가하지 못했습니다. %2</translation>
        </message>
        <message>
            <source>Do you really want to delete %1?</source>
            <translation>%1을(를) 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>Delete item successfully, Target: %1</source>
            <translation>항목을 삭제했습니다. 대상: %1</translation>
        </message>
        <message>
            <source>New name:</source>
            <translation>새 이름:</translation>
        </message>
        <message>
            <source>Name cannot be empty.</source>
            <translation>이름은 비워 둘 수 없습니다.</translation>
        </message>
        <message>
            <source>Parse Kesto.xml failed.</source>
            <translation>Kesto.xml 구문 분석에 실패했습니다.</translation>
        </message>
        <message>
            <source>%1 is started. ProductVersion:%2</source>
            <translation>%1이(가) 시작되었습니다. 제품 버전: %2</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>로그 지우기</translation>
        </message>
        <message>
            <source>Are sure you want to delete logs?</source>
            <translation>로그를 삭제하시겠습니까?</translation>
        </message>
        <message>
            <source>Cannot load '%1' translation file.</source>
            <translation>'%1' 번역 파일을 불러올 수 없습니다.</translation>
        </message>
        <message>
            <source>Terminate application?</source>
            <translation>프로그램을 종료하시겠습니까?</translation>
        </message>
        <message>
            <source>Module configuration changed</source>
            <translation>모듈 구성이 변경됨</translation>
        </message>
        <message>
            <source>Module bus communication error</source>
            <translation>모듈 버스 통신 오류</translation>
        </message>
        <message>
            <source>Number of modules exceeds 16</source>
            <translation>모듈 수가 16개를 초과함</translation>
        </message>
        <message>
            <source>Module power supply overload</source>
            <translation>모듈 전원 과부하</translation>
        </message>
        <message>
            <source>Life guard time-out</source>
            <translation>라이프 가드 시간 초과</translation>
        </message>
        <message>
            <source>Unknown module detected</source>
            <translation>알 수 없는 모듈이 감지됨</translation>
        </message>
        <message>
            <source>Module parameter error</source>
            <translation>모듈 파라미터 오류</translation>
        </message>
        <message>
            <source>Built-in I/O error</source>
            <translation>내장 I/O 오류</translation>
        </message>
        <message>
            <source>Watchdog reset occurred</source>
            <translation>워치독 리셋 발생</translation>
        </message>
        <message>
            <source>Internal memory error</source>
            <translation>내부 메모리 오류</translation>
        </message>
        <message>
            <source>Fieldbus connection lost</source>
            <translation>필드버스 연결 끊김</translation>
        </message>
        <message>
            <source>Reserved</source>
            <translation>예약됨</translation>
        </message>
        <message>
            <source>Channel 0 input over range</source>
            <translation>채널 0 입력 범위 초과</translation>
        </message>
        <message>
            <source>Channel 1 input over range</source>
            <translation>채널 1 입력 범위 초과</translation>
        </message>
        <message>
            <source>Channel 2 input over range</source>
            <translation>채널 2 입력 범위 초과</translation>
        </message>
        <message>
            <source>Channel 3 input over range</source>
            <translation>채널 3 입력 범위 초과</translation>
        </message>
        <message>
            <source>Channel 0 input under range</source>
            <translation>채널 0 입력 범위 미달</translation>
        </message>
        <message>
            <source>Channel 1 input under range</source>
            <translation>채널 1 입력 범위 미달</translation>
        </message>
        <message>
            <source>Channel 2 input under range</source>
            <translation>채널 2 입력 범위 미달</translation>
        </message>
        <message>
            <source>Channel 3 input under range</source>
            <translation>채널 3 입력 범위 미달</translation>
        </message>
        <message>
            <source>Channel 0 wire break</source>
            <translation>채널 0 단선</translation>
        </message>
        <message>
            <source>Channel 1 wire break</source>
            <translation>채널 1 단선</translation>
        </message>
        <message>
            <source>Channel 2 wire break</source>
            <translation>채널 2 단선</translation>
        </message>
        <message>
            <source>Channel 3 wire break</source>
            <translation>채널 3 단선</translation>
        </message>
        <message>
            <source>External 24 V power supply failure</source>
            <translation>외부 24 V 전원 장애</translation>
        </message>
        <message>
            <source>Parameter setting error</source>
            <translation>파라미터 설정 오류</translation>
        </message>
        <message>
            <source>Hardware failure</source>
            <translation>하드웨어 고장</translation>
        </message>
        <message>
            <source>Module internal communication error</source>
            <translation>모듈 내부 통신 오류</translation>
        </message>
        <message>
            <source>Channel 0 over range</source>
            <translation>채널 0 범위 초과</translation>
        </message>
        <message>
            <source>Channel 1 over range</source>
            <translation>채널 1 범위 초과</translation>
        </message>
        <message>
            <source>Channel 2 over range</source>
            <translation>채널 2 범위 초과</translation>
        </message>
        <message>
            <source>Channel 3 over range</source>
            <translation>채널 3 범위 초과</translation>
        </message>
        <message>
            <source>Channel 0 under range</source>
            <translation>채널 0 범위 미달</translation>
        </message>
        <message>
            <source>Channel 1 under range</source>
            <translation>채널 1 범위 미달</translation>
        </message>
        <message>
            <source>Channel 2 under range</source>
            <translation>채널 2 범위 미달</translation>
        </message>
        <message>
            <source>Channel 3 under range</source>
            <translation>채널 3 범위 미달</translation>
        </message>
        <message>
            <source>Channel 0 sensor open circuit</source>
            <translation>채널 0 센서 단선</translation>
        </message>
        <message>
            <source>Channel 1 sensor open circuit</source>
            <translation>채널 1 센서 단선</translation>
        </message>
        <message>
            <source>Channel 2 sensor open circuit</source>
            <translation>채널 2 센서 단선</translation>
        </message>
        <message>
            <source>Channel 3 sensor open circuit</source>
            <translation>채널 3 센서 단선</translation>
        </message>
        <message>
            <source>Cold junction compensation error</source>
            <translation>냉접점 보상 오류</translation>
        </message>
        <message>
            <source>Mapping table error</source>
            <translation>매핑 테이블 오류</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>정상</translation>
        </message>
        <message>
            <source>Over range</source>
            <translation>범위 초과</translation>
        </message>
        <message>
            <source>Under range</source>
            <translation>범위 미달</translation>
        </message>
        <message>
            <source>Sensor open circuit</source>
            <translation>센서 단선</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>사용 안 함</translation>
        </message>
    </context>
    <context>
        <name>TemperatureDlg</name>
        <message>
            <source>Temperature Dialog</source>
            <translation>온도 테이블</translation>
        </message>
        <message>
            <source>Mode:</source>
            <translation>모드:</translation>
        </message>
        <message>
            <source>Temperature Value</source>
            <translation>온도 값</translation>
        </message>
        <message>
            <source>Analog Value</source>
            <translation>아날로그 값</translation>
        </message>
        <message>
            <source>File</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>Export template</source>
            <translation>템플릿 내보내기</translation>
        </message>
        <message>
            <source>Load pre-defined temp. table</source>
            <translation>미리 정의된 온도 테이블 불러오기</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>불러오기</translation>
        </message>
        <message>
            <source>PC &lt;-&gt; Analog module</source>
            <translation>PC &lt;-&gt; 아날로그 모듈</translation>
        </message>
        <message>
            <source>Module-&gt;PC</source>
            <translation>모듈-&gt;PC</translation>
        </message>
        <message>
            <source>PC-&gt;Module</source>
            <translation>PC-&gt;모듈</translation>
        </message>
        <message>
            <source>Failed to parse float number %1</source>
            <translation>부동 소수점 수 %1을(를) 해석하지 못했습니다</translation>
        </message>
        <message>
            <source>Upload successfully. But no mapping table found.</source>
            <translation>업로드했지만 매핑 테이블이 없습니다.</translation>
        </message>
        <message>
            <source>Please follow the instruction below :</source>
            <translation>다음 절차를 따르십시오:</translation>
        </message>
        <message>
            <source>1. Press </source>
            <translation>1. </translation>
        </message>
        <message>
            <source> to get template file(pt100)</source>
            <translation> 버튼을 눌러 템플릿 파일(pt100)을 받습니다</translation>
        </message>
        <message>
            <source>2. Edit template file</source>
            <translation>2. 템플릿 파일을 편집합니다</translation>
        </message>
        <message>
            <source>2. Press </source>
            <translation>2. </translation>
        </message>
        <message>
            <source> to import edited csv file</source>
            <translation> 버튼을 눌러 편집한 CSV 파일을 가져옵니다</translation>
        </message>
        <message>
            <source>4. Press </source>
            <translation>4. </translation>
        </message>
        <message>
            <source> to download table to module</source>
            <translation> 버튼을 눌러 테이블을 모듈에 다운로드합니다</translation>
        </message>
        <message>
            <source>Upload temperature mapping table successfully.</source>
            <translation>온도 매핑 테이블을 업로드했습니다.</translation>
        </message>
        <message>
            <source>No temperature mapping table to download. Please import or load a table first.</source>
            <translation>다운로드할 온도 매핑 테이블이 없습니다. 먼저 테이블을 가져오거나 불러오십시오.</translation>
        </message>
        <message>
            <source>The temperature mapping table has %1 points, more than a module can hold (%2).</source>
            <translation>온도 매핑 테이블의 점 수가 %1개로, 모듈이 저장할 수 있는 수(%2)를 초과합니다.</translation>
        </message>
        <message>
            <source>Download temperature mapping table successfully.</source>
            <translation>온도 매핑 테이블을 다운로드했습니다.</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to open</source>
            <translation>열 아날로그/온도 매핑 파일 선택</translation>
        </message>
        <message>
            <source>Import temperature mapping table successfully. Filepath: %1</source>
            <translation>온도 매핑 테이블을 가져왔습니다. 파일 경로: %1</translation>
        </message>
        <message>
            <source>Failed to import file. %1</source>
            <translation>파일을 가져오지 못했습니다. %1</translation>
        </message>
        <message>
            <source>Load table '%1' successfully.</source>
            <translation>'%1' 테이블을 불러왔습니다.</translation>
        </message>
        <message>
            <source>Failed to load file. %1</source>
            <translation>파일을 불러오지 못했습니다. %1</translation>
        </message>
        <message>
            <source>Select analog/temperature mapping file to save</source>
            <translation>저장할 아날로그/온도 매핑 파일 선택</translation>
        </message>
        <message>
            <source>Export temperature mapping table successfully. Filepath: %1</source>
            <translation>온도 매핑 테이블을 내보냈습니다. 파일 경로: %1</translation>
        </message>
        <message>
            <source>Export temperature mapping table template successfully. Filepath: %1</source>
            <translation>온도 매핑 테이블 템플릿을 내보냈습니다. 파일 경로: %1</translation>
        </message>
        <message>
            <source>Failed to copy template file. Filepath: %1</source>
            <translation>템플릿 파일을 복사하지 못했습니다. 파일 경로: %1</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Unrecognized mode = %1</source>
            <translation>인식할 수 없는 모드 = %1</translation>
        </message>
        <message>
            <source>Error in line %1. Should contain two float in each row.</source>
            <translation>%1번째 줄에 오류가 있습니다. 각 행에는 부동 소수점 수가 두 개 있어야 합니다.</translation>
        </message>
        <message>
            <source>Mode not found in csv file</source>
            <translation>CSV 파일에 모드가 없습니다</translation>
        </message>
        <message>
            <source>Abnormal value %1. Analog values must between %2 and %3</source>
            <translation>비정상 값 %1. 아날로그 값은 %2에서 %3 사이여야 합니다</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Temperature values must be ascending series</source>
            <translation>비정상 값 %1 및 %2. 온도 값은 오름차순이어야 합니다</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values can not be the same value</source>
            <translation>비정상 값 %1 및 %2. 아날로그 값은 같을 수 없습니다</translation>
        </message>
        <message>
            <source>Abnormal value %1 and %2. Analog values must be ascending or decreasing series</source>
            <translation>비정상 값 %1 및 %2. 아날로그 값은 오름차순 또는 내림차순이어야 합니다</translation>
        </message>
        <message>
            <source>Comma-Separated Values(*.csv);; All files (*.*)</source>
            <translation>쉼표로 구분된 값 (*.csv);; 모든 파일 (*.*)</translation>
        </message>
    </context>
    <context>
        <name>readCsvFile</name>
        <message>
            <source>%1 fields where %2 are needed; the row is skipped.</source>
            <translation>필요한 %2개 대신 필드가 %1개입니다. 이 행은 건너뜁니다.</translation>
        </message>
        <message>
            <source>%1, row %2: %3</source>
            <translation>%1, %2행: %3</translation>
        </message>
    </context>
    <context>
        <name>remote_io_utils</name>
        <message>
            <source>illegal value</source>
            <translation>잘못된 값</translation>
        </message>
        <message>
            <source>The name holds a character that a project file cannot store (a control character). Please remove it.</source>
            <translation>이름에 프로젝트 파일에 저장할 수 없는 문자(제어 문자)가 있습니다. 제거하십시오.</translation>
        </message>
    </context>
</TS>
