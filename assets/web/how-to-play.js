"use strict";

// Each topic is an address of its own ("#battle"), so the game's back and forward buttons move between them.
// `pet` is a cell of how-to-play.jpg, which `pet-sheet FILE faces` draws.
const CONTENTS = { tone: "violet", pet: 5 };
const TOPICS = {
  catching: { tone: "green", pet: 9 },
  play: { tone: "blue", pet: 0 },
  traps: { tone: "orange", pet: 2 },
  battle: { tone: "red", pet: 3 },
  pets: { tone: "violet", pet: 1 },
  controls: { tone: "blue", pet: 4 },
};
const SHEET = { columns: 4, rows: 3 };
const FIRST_TITLE_DELAY_MS = 600;

// A topic is its title, then its steps; those of `controls` are pairs of a key and what it does.
const TEXTS = {
  en: {
    title: "How to play",
    contents: "All topics",
    welcome: "Twelve kinds of pet are waiting for you. Catch them, care for them and lead them into battle! Pick a topic:",
    catching: ["Catch",
      "Walk, and a wild pet turns up after some steps. On a computer, hold W.",
      "Look around for it, then swipe a ring up towards it.",
      "A pet can break free, and it won't wait for ever. Keep throwing!",
      "Out of rings? The shop has more."],
    play: ["Play",
      "Choose a pet, then some food or a toy.",
      "Swipe to throw it, and watch your pet run.",
      "Meals and games make it grow. Every 10 cm earns a bonus.",
      "If it wanders off, ring the bell."],
    traps: ["Traps",
      "Choose a trap and swipe to throw it. Three can stand at once.",
      "Come back when its time is up, or skip the wait with diamonds.",
      "With luck it holds a pet and crystals."],
    battle: ["Battle",
      "Pick a team of three pets. A match lasts five minutes at most.",
      "Tap to shoot. Swipe left or right to change lanes and dodge.",
      "In a power battle, swipe up for a power shot and down for a shield. You get two of each."],
    pets: ["Pets",
      "Each pet has one of five elements. The rarer it is, the stronger.",
      "Spend experience and crystals to level it up.",
      "Transfer a spare pet for gold and crystals.",
      "Come back every day for a reward, and try the gift code WELCOME."],
    controls: ["Controls",
      ["Mouse", "Tap and swipe"], ["Wheel", "Scroll"], ["W / Space", "Hold to walk"],
      ["Arrows", "Look around (or drag with the right button)"], ["R", "Face forward again"],
      ["H", "Home screen, and back"], ["N", "Network off and on"], ["T", "Camera tracking off and on"],
      ["F1", "Show the controls"]],
  },
  fr: {
    title: "Comment jouer",
    contents: "Sommaire",
    welcome: "Douze espèces d'animaux vous attendent. Capturez-les, choyez-les et menez-les au combat ! Choisissez un sujet :",
    catching: ["Capturer",
      "Marchez : un animal sauvage apparaît après quelques pas. Sur ordinateur, maintenez W.",
      "Cherchez-le du regard, puis faites glisser un anneau vers lui.",
      "Il peut se libérer et n'attendra pas toujours. Insistez !",
      "Plus d'anneaux ? La boutique en vend."],
    play: ["Jouer",
      "Choisissez un animal, puis un aliment ou un jouet.",
      "Faites glisser pour le lancer et regardez votre animal courir.",
      "Repas et jeux le font grandir. Tous les 10 cm, vous gagnez un bonus.",
      "S'il s'éloigne, sonnez la cloche."],
    traps: ["Pièges",
      "Choisissez un piège et faites glisser pour le lancer. Vous pouvez en poser trois à la fois.",
      "Revenez une fois le temps écoulé, ou évitez l'attente avec des diamants.",
      "Avec de la chance, il contient un animal et des cristaux."],
    battle: ["Combat",
      "Formez une équipe de trois animaux. Un match dure cinq minutes au plus.",
      "Touchez pour tirer. Glissez à gauche ou à droite pour changer de couloir et esquiver.",
      "En combat de puissance, glissez vers le haut pour un tir puissant, vers le bas pour un bouclier. Vous en avez deux de chaque."],
    pets: ["Animaux",
      "Chaque animal a l'un des cinq éléments. Plus il est rare, plus il est fort.",
      "Dépensez expérience et cristaux pour le faire monter de niveau.",
      "Transférez un animal en trop contre de l'or et des cristaux.",
      "Revenez chaque jour pour une récompense et essayez le code WELCOME."],
    controls: ["Commandes",
      ["Souris", "Toucher et glisser"], ["Molette", "Faire défiler"], ["W / Espace", "Maintenir pour marcher"],
      ["Flèches", "Regarder autour (ou glisser avec le bouton droit)"], ["R", "Regarder devant soi"],
      ["H", "Écran d'accueil, et retour"], ["N", "Couper ou rétablir le réseau"],
      ["T", "Couper ou rétablir le suivi de la caméra"], ["F1", "Afficher les commandes"]],
  },
  de: {
    title: "So wird gespielt",
    contents: "Alle Themen",
    welcome: "Zwölf Tierarten warten auf dich. Fang sie, pflege sie und führe sie in den Kampf! Wähle ein Thema:",
    catching: ["Fangen",
      "Geh los: Nach einigen Schritten taucht ein wildes Tier auf. Halte am Computer W gedrückt.",
      "Sieh dich um und wische dann einen Ring zu ihm hinauf.",
      "Es kann sich befreien und wartet nicht ewig. Wirf weiter!",
      "Keine Ringe mehr? Im Shop gibt es neue."],
    play: ["Spielen",
      "Wähle ein Tier und dann Futter oder ein Spielzeug.",
      "Wische zum Werfen und sieh zu, wie dein Tier losrennt.",
      "Fressen und Spielen lassen es wachsen. Alle 10 cm gibt es einen Bonus.",
      "Läuft es weg, läute die Glocke."],
    traps: ["Fallen",
      "Wähle eine Falle und wische zum Werfen. Drei können gleichzeitig stehen.",
      "Komm wieder, wenn die Zeit um ist, oder überspringe das Warten mit Diamanten.",
      "Mit etwas Glück stecken ein Tier und Kristalle darin."],
    battle: ["Kampf",
      "Stelle ein Team aus drei Tieren auf. Ein Kampf dauert höchstens fünf Minuten.",
      "Tippe zum Schießen. Wische nach links oder rechts, um die Bahn zu wechseln und auszuweichen.",
      "Wische im Kraftkampf nach oben für einen Kraftschuss und nach unten für einen Schild. Du hast je zwei."],
    pets: ["Tiere",
      "Jedes Tier hat eines von fünf Elementen. Je seltener, desto stärker.",
      "Mit Erfahrung und Kristallen steigt es im Level auf.",
      "Gib ein überzähliges Tier für Gold und Kristalle ab.",
      "Hol dir jeden Tag eine Belohnung und probiere den Code WELCOME."],
    controls: ["Steuerung",
      ["Maus", "Tippen und wischen"], ["Mausrad", "Scrollen"], ["W / Leertaste", "Zum Gehen halten"],
      ["Pfeiltasten", "Umsehen (oder mit der rechten Maustaste ziehen)"], ["R", "Wieder nach vorn sehen"],
      ["H", "Startbildschirm und zurück"], ["N", "Netzwerk aus und an"], ["T", "Kamera-Tracking aus und an"],
      ["F1", "Steuerung anzeigen"]],
  },
  it: {
    title: "Come si gioca",
    contents: "Indice",
    welcome: "Dodici specie di animali ti aspettano. Catturali, accudiscili e guidali nella lotta! Scegli un argomento:",
    catching: ["Cattura",
      "Cammina: dopo qualche passo appare un animale selvatico. Sul computer tieni premuto W.",
      "Guardati intorno, poi scorri per lanciargli un anello.",
      "Può liberarsi e non aspetterà per sempre. Continua a lanciare!",
      "Anelli finiti? Ne trovi altri nel negozio."],
    play: ["Gioca",
      "Scegli un animale, poi del cibo o un giocattolo.",
      "Scorri per lanciarlo e guarda il tuo animale correre.",
      "Pasti e giochi lo fanno crescere. Ogni 10 cm ricevi un bonus.",
      "Se si allontana, suona la campanella."],
    traps: ["Trappole",
      "Scegli una trappola e scorri per lanciarla. Puoi piazzarne tre alla volta.",
      "Torna allo scadere del tempo, o salta l'attesa con i diamanti.",
      "Con un po' di fortuna contiene un animale e dei cristalli."],
    battle: ["Lotta",
      "Forma una squadra di tre animali. Un incontro dura al massimo cinque minuti.",
      "Tocca per sparare. Scorri a sinistra o a destra per cambiare corsia e schivare.",
      "Nella lotta di potenza scorri in su per un colpo potente e in giù per uno scudo. Ne hai due per tipo."],
    pets: ["Animali",
      "Ogni animale ha uno dei cinque elementi. Più è raro, più è forte.",
      "Usa esperienza e cristalli per farlo salire di livello.",
      "Trasferisci un animale in più in cambio di oro e cristalli.",
      "Torna ogni giorno per un premio e prova il codice WELCOME."],
    controls: ["Comandi",
      ["Mouse", "Tocca e scorri"], ["Rotellina", "Scorri gli elenchi"], ["W / Spazio", "Tieni premuto per camminare"],
      ["Frecce", "Guardati intorno (o trascina col tasto destro)"], ["R", "Guarda di nuovo avanti"],
      ["H", "Schermata Home e ritorno"], ["N", "Spegni e accendi la rete"],
      ["T", "Spegni e accendi il tracciamento"], ["F1", "Mostra i comandi"]],
  },
  es: {
    title: "Cómo jugar",
    contents: "Índice",
    welcome: "Te esperan doce especies de mascotas. ¡Atrápalas, cuídalas y llévalas a la batalla! Elige un tema:",
    catching: ["Atrapar",
      "Camina: tras unos pasos aparece una mascota salvaje. En el ordenador, mantén pulsada la W.",
      "Búscala a tu alrededor y desliza un aro hacia ella.",
      "Puede soltarse y no esperará para siempre. ¡Sigue lanzando!",
      "¿Sin aros? En la tienda hay más."],
    play: ["Jugar",
      "Elige una mascota y luego comida o un juguete.",
      "Desliza para lanzarlo y mira cómo corre tu mascota.",
      "Comer y jugar la hacen crecer. Cada 10 cm ganas un premio.",
      "Si se aleja, toca la campana."],
    traps: ["Trampas",
      "Elige una trampa y desliza para lanzarla. Puedes tener tres a la vez.",
      "Vuelve cuando acabe el tiempo o sáltate la espera con diamantes.",
      "Con suerte, dentro habrá una mascota y cristales."],
    battle: ["Batalla",
      "Forma un equipo de tres mascotas. Un combate dura cinco minutos como mucho.",
      "Toca para disparar. Desliza a izquierda o derecha para cambiar de carril y esquivar.",
      "En la batalla de poder, desliza hacia arriba para un disparo potente y hacia abajo para un escudo. Tienes dos de cada."],
    pets: ["Mascotas",
      "Cada mascota tiene uno de los cinco elementos. Cuanto más rara, más fuerte.",
      "Gasta experiencia y cristales para subirla de nivel.",
      "Transfiere una mascota que te sobre a cambio de oro y cristales.",
      "Vuelve cada día a por tu recompensa y prueba el código WELCOME."],
    controls: ["Controles",
      ["Ratón", "Tocar y deslizar"], ["Rueda", "Desplazarse"], ["W / Espacio", "Mantener para caminar"],
      ["Flechas", "Mirar alrededor (o arrastrar con el botón derecho)"], ["R", "Volver a mirar al frente"],
      ["H", "Pantalla de inicio y volver"], ["N", "Apagar y encender la red"],
      ["T", "Apagar y encender el seguimiento"], ["F1", "Mostrar los controles"]],
  },
  nl: {
    title: "Zo speel je",
    contents: "Overzicht",
    welcome: "Twaalf soorten dieren wachten op je. Vang ze, verzorg ze en leid ze naar het gevecht! Kies een onderwerp:",
    catching: ["Vangen",
      "Ga lopen: na een aantal stappen duikt een wild dier op. Houd op de computer W ingedrukt.",
      "Kijk om je heen en veeg dan een ring naar het dier toe.",
      "Het kan losbreken en wacht niet eeuwig. Blijf gooien!",
      "Ringen op? De winkel heeft er meer."],
    play: ["Spelen",
      "Kies een dier en daarna eten of een speeltje.",
      "Veeg om te gooien en kijk hoe je dier erop af rent.",
      "Van eten en spelen groeit het. Elke 10 cm levert een bonus op.",
      "Loopt het weg? Luid dan de bel."],
    traps: ["Vallen",
      "Kies een val en veeg om te gooien. Er kunnen er drie tegelijk staan.",
      "Kom terug als de tijd om is, of sla het wachten over met diamanten.",
      "Met wat geluk zitten er een dier en kristallen in."],
    battle: ["Gevecht",
      "Kies een team van drie dieren. Een gevecht duurt hooguit vijf minuten.",
      "Tik om te schieten. Veeg naar links of rechts om van baan te wisselen en te ontwijken.",
      "Veeg in een krachtgevecht omhoog voor een krachtschot en omlaag voor een schild. Je hebt er van elk twee."],
    pets: ["Dieren",
      "Elk dier heeft een van de vijf elementen. Hoe zeldzamer, hoe sterker.",
      "Met ervaring en kristallen gaat het een level omhoog.",
      "Draag een dier dat je over hebt over voor goud en kristallen.",
      "Kom elke dag terug voor een beloning en probeer de code WELCOME."],
    controls: ["Besturing",
      ["Muis", "Tikken en vegen"], ["Muiswiel", "Scrollen"], ["W / Spatie", "Ingedrukt houden om te lopen"],
      ["Pijltjes", "Rondkijken (of slepen met de rechterknop)"], ["R", "Weer vooruit kijken"],
      ["H", "Beginscherm en terug"], ["N", "Netwerk uit en aan"], ["T", "Cameratracking uit en aan"],
      ["F1", "Besturing tonen"]],
  },
  ko: {
    title: "게임 방법",
    contents: "전체 목차",
    welcome: "열두 종류의 펫이 기다리고 있어요. 잡고, 돌보고, 배틀에 데려가세요! 주제를 골라 보세요.",
    catching: ["포획",
      "걷다 보면 야생 펫이 나타나요. 컴퓨터에서는 W 키를 누르고 있으세요.",
      "주위를 둘러보고 펫을 향해 링을 위로 밀어 던지세요.",
      "펫은 빠져나올 수 있고 오래 기다려 주지 않아요. 계속 던지세요!",
      "링이 떨어졌나요? 상점에서 살 수 있어요."],
    play: ["놀기",
      "펫을 고른 다음 먹이나 장난감을 고르세요.",
      "화면을 밀어 던지면 펫이 달려가요.",
      "먹고 놀면 펫이 자라요. 10cm 자랄 때마다 보너스를 받아요.",
      "펫이 멀리 가면 종을 울리세요."],
    traps: ["덫",
      "덫을 고르고 화면을 밀어 던지세요. 한 번에 세 개까지 놓을 수 있어요.",
      "시간이 다 되면 돌아오거나 다이아몬드로 바로 여세요.",
      "운이 좋으면 펫과 크리스털이 들어 있어요."],
    battle: ["배틀",
      "펫 세 마리로 팀을 짜세요. 한 경기는 최대 5분이에요.",
      "탭하면 공격해요. 좌우로 밀면 자리를 옮겨 피할 수 있어요.",
      "파워 배틀에서는 위로 밀면 파워 샷, 아래로 밀면 방패예요. 각각 두 번 쓸 수 있어요."],
    pets: ["펫",
      "펫은 다섯 속성 중 하나를 가져요. 희귀할수록 강해요.",
      "경험치와 크리스털로 레벨을 올리세요.",
      "남는 펫을 보내면 골드와 크리스털을 받아요.",
      "매일 출석 보상을 받고 쿠폰 코드 WELCOME도 입력해 보세요."],
    controls: ["조작법",
      ["마우스", "탭하기와 밀기"], ["휠", "스크롤"], ["W / 스페이스", "누르고 있으면 걷기"],
      ["방향키", "둘러보기 (또는 오른쪽 버튼으로 끌기)"], ["R", "다시 정면 보기"],
      ["H", "홈 화면으로 가기, 돌아오기"], ["N", "네트워크 끄기, 켜기"], ["T", "카메라 추적 끄기, 켜기"],
      ["F1", "조작법 보기"]],
  },
};

// The game passes its own language as the browser's.
const asked = navigator.language.slice(0, 2);
const language = asked in TEXTS ? asked : "en";
const texts = TEXTS[language];
const topicNames = Object.keys(TOPICS);

function petPicture(cell) {
  const x = (100 * (cell % SHEET.columns)) / (SHEET.columns - 1);
  const y = (100 * Math.floor(cell / SHEET.columns)) / (SHEET.rows - 1);
  return `<i class="pet" style="background-position: ${x}% ${y}%"></i>`;
}

function link(name, picture = "") {
  return `<a href="#${name}" class="${TOPICS[name].tone}">${picture}${texts[name][0]}</a>`;
}

function contents() {
  const tiles = topicNames.map((name) => link(name, petPicture(TOPICS[name].pet)));
  return `<p>${texts.welcome}</p><nav>${tiles.join("")}</nav>`;
}

function topic(name) {
  const lines = texts[name].slice(1);
  const list = name === "controls"
    ? `<dl>${lines.map(([key, action]) => `<dt>${key}</dt><dd>${action}</dd>`).join("")}</dl>`
    : `<ol>${lines.map((step) => `<li>${step}</li>`).join("")}</ol>`;
  const following = topicNames[(topicNames.indexOf(name) + 1) % topicNames.length];
  return `${list}<footer><a href="#contents" class="violet">${texts.contents}</a>${link(following)}</footer>`;
}

function show() {
  const name = location.hash.slice(1);
  const isTopic = topicNames.includes(name);
  const { tone, pet } = isTopic ? TOPICS[name] : CONTENTS;
  document.title = isTopic ? texts[name][0] : texts.title;
  document.body.className = tone;
  document.body.innerHTML = `<header>${petPicture(pet)}<h1>${document.title}</h1></header>
                             <main>${isTopic ? topic(name) : contents()}</main>`;
  scrollTo(0, 0);
}

const send = window.sendToGame ?? (() => {});
const sendTitle = () => send(document.title);
// After a load the game has the page send its user agent. The title then takes that line's place.
window.sendToGame = (text) => {
  send(text);
  setTimeout(sendTitle, FIRST_TITLE_DELAY_MS);
};

document.documentElement.lang = language;
show();
addEventListener("hashchange", () => {
  show();
  sendTitle();
});
