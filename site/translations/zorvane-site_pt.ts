<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CameraChecks</name>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>o nome tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>the position is more than %L1 m from the plan&apos;s corner</source>
        <translation>a posição está a mais de %L1 m do canto da planta</translation>
    </message>
    <message>
        <source>the direction must be from 0 up to 360 degrees</source>
        <translation>a direção deve ser de 0 a menos de 360 graus</translation>
    </message>
    <message>
        <source>each side of the sensor must be above 0 and at most %1 mm</source>
        <translation>cada lado do sensor deve ser maior que 0 e ter no máximo %1 mm</translation>
    </message>
    <message>
        <source>the sensor format %1 is not in the catalogue in %2</source>
        <translation>o formato de sensor %1 não está no catálogo em %2</translation>
    </message>
    <message>
        <source>each side of the resolution must be from 1 to %L1 pixels</source>
        <translation>cada lado da resolução deve ser de 1 a %L1 pixels</translation>
    </message>
    <message>
        <source>the focal length must be from %1 to %L2 mm</source>
        <translation>a distância focal deve ser de %1 a %L2 mm</translation>
    </message>
    <message>
        <source>the lens&apos;s range must go from a shorter to a longer focal length, both from %1 to %L2 mm</source>
        <translation>a faixa da lente deve ir de uma distância focal mais curta a uma mais longa, ambas de %1 a %L2 mm</translation>
    </message>
    <message>
        <source>the focal length must lie in the lens&apos;s range</source>
        <translation>a distância focal deve estar dentro da faixa da lente</translation>
    </message>
    <message>
        <source>the mounting height must be from 0 to %L1 m</source>
        <translation>a altura de instalação deve ser de 0 a %L1 m</translation>
    </message>
    <message>
        <source>the tilt must be from 0 to 90 degrees</source>
        <translation>a inclinação deve ser de 0 a 90 graus</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>o planejador não conhece o alvo %1</translation>
    </message>
    <message>
        <source>the target&apos;s height must be above 0 and at most %L1 m</source>
        <translation>a altura do alvo deve ser maior que 0 e de no máximo %L1 m</translation>
    </message>
</context>
<context>
    <name>CamerasCsv</name>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>aspas dentro de um campo que não começa com aspas</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>texto depois das aspas de fechamento</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>aspas que nunca são fechadas</translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation>“%1” não é um número</translation>
    </message>
    <message>
        <source>The file has no header row of column names.</source>
        <translation>O arquivo não tem uma linha de cabeçalho com os nomes das colunas.</translation>
    </message>
    <message>
        <source>The column “%1” comes twice.</source>
        <translation>A coluna “%1” aparece duas vezes.</translation>
    </message>
    <message>
        <source>The header row names none of the columns of a camera (%1).</source>
        <translation>A linha de cabeçalho não indica nenhuma das colunas de uma câmera (%1).</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Linha %1: %2.</translation>
    </message>
    <message>
        <source>The file has more than %L1 cameras.</source>
        <translation>O arquivo tem mais de %L1 câmeras.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Câmera %1</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>o nome contém um caractere de controle</translation>
    </message>
    <message>
        <source>a camera needs both x and y, or neither</source>
        <translation>uma câmera precisa de x e de y, ou de nenhum dos dois</translation>
    </message>
    <message>
        <source>“aspect” is not 4:3 or 16:9</source>
        <translation>“aspect” não é 4:3 nem 16:9</translation>
    </message>
    <message>
        <source>the sensor %1 is not in the catalogue</source>
        <translation>o sensor %1 não está no catálogo</translation>
    </message>
    <message>
        <source>“sensor-size” is not a size like 5.37x3.02</source>
        <translation>“sensor-size” não é um tamanho como 5.37x3.02</translation>
    </message>
    <message>
        <source>“resolution” is not a size like 1920x1080</source>
        <translation>“resolution” não é um tamanho como 1920x1080</translation>
    </message>
    <message>
        <source>“focal-range” is not a range like 2.8-12</source>
        <translation>“focal-range” não é uma faixa como 2.8-12</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>o planejador não conhece o alvo %1</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Girar %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Alterar %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>Change the plan picture</source>
        <translation>Alterar a imagem da planta</translation>
    </message>
    <message>
        <source>Set the scale</source>
        <translation>Definir a escala</translation>
    </message>
    <message>
        <source>Change the units</source>
        <translation>Alterar as unidades</translation>
    </message>
    <message>
        <source>Change the profile</source>
        <translation>Alterar o perfil</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Desenhar parede</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Desenhar zona</translation>
    </message>
    <message>
        <source>Delete Wall</source>
        <translation>Excluir parede</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Excluir zona</translation>
    </message>
    <message>
        <source>Move Wall</source>
        <translation>Mover parede</translation>
    </message>
    <message>
        <source>Move Zone</source>
        <translation>Mover zona</translation>
    </message>
    <message>
        <source>Change Wall Height</source>
        <translation>Alterar a altura da parede</translation>
    </message>
    <message>
        <source>Change Zone</source>
        <translation>Alterar zona</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Type a height above 0 and at most %L1, or nothing for a wall of full height.</source>
        <translation>Digite uma altura maior que 0 e de no máximo %L1, ou nada para uma parede de altura total.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Required level</source>
        <translation>Nível exigido</translation>
    </message>
    <message>
        <source>Required &amp;level:</source>
        <translation>Nível &amp;exigido:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Zone Colour</source>
        <translation>Cor da zona</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Cor:</translation>
    </message>
</context>
<context>
    <name>DrawingTexts</name>
    <message>
        <source>Side view: mounted at %1, tilted %2, vertical angle %3</source>
        <translation>Vista lateral: instalada a %1, inclinada %2, ângulo vertical %3</translation>
    </message>
    <message>
        <source>Plan view: horizontal angle %1</source>
        <translation>Vista em planta: ângulo horizontal %1</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>%1: not reached</source>
        <translation>%1: não atingido</translation>
    </message>
    <message>
        <source>%1 behind the mast</source>
        <translation>%1 atrás do poste</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>View on the ground: %1 to the horizon</source>
        <translation>Vista no chão: %1 até o horizonte</translation>
    </message>
    <message>
        <source>View on the ground: %1 to %2</source>
        <translation>Vista no chão: %1 a %2</translation>
    </message>
    <message>
        <source>Dead zone: 0 to %1 from the mast</source>
        <translation>Zona morta: de 0 a %1 a partir do poste</translation>
    </message>
    <message>
        <source>near edge %1</source>
        <translation>limite próximo %1</translation>
    </message>
    <message>
        <source>far edge %1</source>
        <translation>limite distante %1</translation>
    </message>
    <message>
        <source>tilt %1</source>
        <translation>inclinação %1</translation>
    </message>
    <message>
        <source>heights drawn %1</source>
        <translation>alturas desenhadas %1</translation>
    </message>
    <message>
        <source>width %1</source>
        <translation>largura %1</translation>
    </message>
    <message>
        <source>to the horizon</source>
        <translation>até o horizonte</translation>
    </message>
    <message>
        <source>at</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>FileProblemTexts</name>
    <message>
        <source>There is no file by that name.</source>
        <translation>Não existe nenhum arquivo com esse nome.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a folder, a pipe or a device); it was not read.</source>
        <translation>Este não é um arquivo comum (é uma pasta, um pipe ou um dispositivo); ele não foi lido.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>O arquivo é grande demais.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Não foi possível ler o arquivo: %1.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 deve ser um objeto</translation>
    </message>
    <message>
        <source>%1 has no “%2”</source>
        <translation>%1 não tem “%2”</translation>
    </message>
    <message>
        <source>“%1” of %2</source>
        <translation>“%1” (%2)</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 deve ser um número</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3</source>
        <translation>%1 deve estar entre %2 e %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 deve ser um número inteiro</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 deve ser um texto</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contém um caractere de controle</translation>
    </message>
    <message>
        <source>%1 has an unknown member “%2”</source>
        <translation>%1 tem um membro desconhecido “%2”</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>a câmera %1</translation>
    </message>
    <message>
        <source>%1 must be below 360</source>
        <translation>%1 deve ser menor que 360</translation>
    </message>
    <message>
        <source>the sensor of camera %1</source>
        <translation>o sensor da câmera %1</translation>
    </message>
    <message>
        <source>%1 is not 4:3 or 16:9</source>
        <translation>%1 não é 4:3 nem 16:9</translation>
    </message>
    <message>
        <source>%1 is not a format of the catalogue in %2</source>
        <translation>%1 não é um formato do catálogo em %2</translation>
    </message>
    <message>
        <source>the resolution of camera %1</source>
        <translation>a resolução da câmera %1</translation>
    </message>
    <message>
        <source>the lens of camera %1</source>
        <translation>a lente da câmera %1</translation>
    </message>
    <message>
        <source>the target of camera %1</source>
        <translation>o alvo da câmera %1</translation>
    </message>
    <message>
        <source>%1 is not a target the planner knows</source>
        <translation>%1 não é um alvo que o planejador conheça</translation>
    </message>
    <message>
        <source>camera %1: %2</source>
        <translation>câmera %1: %2</translation>
    </message>
    <message>
        <source>the plan picture is not a PNG, JPEG or SVG picture, or it is damaged</source>
        <translation>a imagem da planta não é uma imagem PNG, JPEG ou SVG, ou está danificada</translation>
    </message>
    <message>
        <source>the plan picture is not of the type the file names</source>
        <translation>a imagem da planta não é do tipo que o arquivo indica</translation>
    </message>
    <message>
        <source>the plan picture has more than %L1 pixels</source>
        <translation>a imagem da planta tem mais de %L1 pixels</translation>
    </message>
    <message>
        <source>the plan picture has no pixels</source>
        <translation>a imagem da planta não tem pixels</translation>
    </message>
    <message>
        <source>the site</source>
        <translation>o local</translation>
    </message>
    <message>
        <source>%1 is not “metric” or “imperial”</source>
        <translation>%1 não é “metric” nem “imperial”</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>o perfil</translation>
    </message>
    <message>
        <source>%1 is not a profile the planner knows</source>
        <translation>%1 não é um perfil que o planejador conheça</translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>a planta</translation>
    </message>
    <message>
        <source>%1 must be above 0</source>
        <translation>%1 deve ser maior que 0</translation>
    </message>
    <message>
        <source>the plan picture</source>
        <translation>a imagem da planta</translation>
    </message>
    <message>
        <source>%1 is not “png”, “jpeg” or “svg”</source>
        <translation>%1 não é “png”, “jpeg” nem “svg”</translation>
    </message>
    <message>
        <source>%1 is not Base64 text</source>
        <translation>%1 não é texto Base64</translation>
    </message>
    <message>
        <source>%1 must be a list</source>
        <translation>%1 deve ser uma lista</translation>
    </message>
    <message>
        <source>the site has more than %L1 cameras</source>
        <translation>o local tem mais de %L1 câmeras</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete: its text breaks off or goes wrong at byte %L1.</source>
        <translation>O arquivo está danificado ou incompleto: o texto é interrompido ou fica incorreto no byte %L1.</translation>
    </message>
    <message>
        <source>This is not a site file of the planner.</source>
        <translation>Este não é um arquivo de local do planejador.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds a number out of all range.</source>
        <translation>O arquivo está danificado: contém um número fora de qualquer limite.</translation>
    </message>
    <message>
        <source>This site was saved by a newer version of the planner (file format %1; this version reads up to %2). Open it with the newer version.</source>
        <translation>Este local foi salvo por uma versão mais recente do planejador (formato de arquivo %1; esta versão lê até o %2). Abra-o com a versão mais recente.</translation>
    </message>
    <message>
        <source>The file is damaged: %1.</source>
        <translation>O arquivo está danificado: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %L1 MiB: it is not a site file of the planner.</source>
        <translation>O arquivo tem mais de %L1 MiB: não é um arquivo de local do planejador.</translation>
    </message>
    <message>
        <source>%1 must have from %L2 to %L3 points</source>
        <translation>%1 deve ter de %L2 a %L3 pontos</translation>
    </message>
    <message>
        <source>point %1 of %2</source>
        <translation>o ponto %1 de %2</translation>
    </message>
    <message>
        <source>%1 must be a pair of numbers [x, y]</source>
        <translation>%1 deve ser um par de números [x, y]</translation>
    </message>
    <message>
        <source>wall %1</source>
        <translation>a parede %1</translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation>a zona %1</translation>
    </message>
    <message>
        <source>%1 is not a level of the profile “%2”</source>
        <translation>%1 não é um nível do perfil “%2”</translation>
    </message>
    <message>
        <source>%1 is not a colour written #rrggbb</source>
        <translation>%1 não é uma cor escrita como #rrggbb</translation>
    </message>
    <message>
        <source>the outline of zone %1 crosses or doubles back on itself, or encloses no area</source>
        <translation>o contorno da zona %1 cruza a si mesmo ou volta sobre si mesmo, ou não delimita nenhuma área</translation>
    </message>
    <message>
        <source>the site has more than %L1 walls</source>
        <translation>o local tem mais de %L1 paredes</translation>
    </message>
    <message>
        <source>the site has more than %L1 zones</source>
        <translation>o local tem mais de %L1 zonas</translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · página %2 de %3</translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation>não foi possível desenhar o relatório</translation>
    </message>
    <message>
        <source>Site plan: %1</source>
        <translation>Planta do local: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) · profile %1 · %2</source>
        <translation>
            <numerusform>%n câmera · perfil %1 · %2</numerusform>
            <numerusform>%n câmeras · perfil %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Câmera: %1</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 (lens %2–%3 mm)</source>
        <translation>%1 (lente %2–%3 mm)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation>%1 na horizontal, %2 na vertical</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Altura de instalação</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>%1, %2 tall</source>
        <translation>%1, %2 de altura</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Ângulo horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Ângulo vertical</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 a partir do poste</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Limite distante</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>nenhum: vê até o horizonte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>não atingido</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Schedule: settings</source>
        <translation>Tabela de câmeras: configurações</translation>
    </message>
    <message>
        <source>Schedule: results</source>
        <translation>Tabela de câmeras: resultados</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
</context>
<context>
    <name>SiteTexts</name>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitoramento</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detecção</translation>
    </message>
    <message>
        <source>Observe</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation>Reconhecimento</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificação</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspeção</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Delineamento</translation>
    </message>
    <message>
        <source>Discern</source>
        <translation>Discernimento</translation>
    </message>
    <message>
        <source>Perceive</source>
        <translation>Percepção</translation>
    </message>
    <message>
        <source>Characterise</source>
        <translation>Caracterização</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validação</translation>
    </message>
    <message>
        <source>Scrutinise</source>
        <translation>Exame minucioso</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoramento</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detecção</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconhecimento</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificação</translation>
    </message>
    <message>
        <source>EN 62676-4:2015</source>
        <translation>EN 62676-4:2015</translation>
    </message>
    <message>
        <source>IEC 62676-4:2025</source>
        <translation>IEC 62676-4:2025</translation>
    </message>
    <message>
        <source>Share of the picture height</source>
        <translation>Fração da altura da imagem</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Homem</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Carro</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edifício</translation>
    </message>
</context>
<context>
    <name>zorvane::CoverageLegend</name>
    <message>
        <source>Coverage map legend</source>
        <translation>Legenda do mapa de cobertura</translation>
    </message>
    <message>
        <source>Each point of the plan has the colour of the best level a camera reaches there: %1.</source>
        <translation>Cada ponto da planta tem a cor do melhor nível que uma câmera atinge ali: %1.</translation>
    </message>
    <message>
        <source>Best level reached</source>
        <translation>Melhor nível atingido</translation>
    </message>
</context>
<context>
    <name>zorvane::PropertiesPanel</name>
    <message>
        <source>No camera is selected. Click one on the plan or choose a row of the schedule.</source>
        <translation>Nenhuma câmera selecionada. Clique em uma na planta ou escolha uma linha da tabela.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Sensor and lens</source>
        <translation>Sensor e lente</translation>
    </message>
    <message>
        <source>Mounting and target</source>
        <translation>Instalação e alvo</translation>
    </message>
    <message>
        <source>What it sees</source>
        <translation>O que ela vê</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nome da câmera</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>Position from the left of the plan</source>
        <translation>Posição a partir da esquerda da planta</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>Position from the top of the plan</source>
        <translation>Posição a partir do topo da planta</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Direção:</translation>
    </message>
    <message>
        <source>Direction, degrees clockwise from the top of the plan</source>
        <translation>Direção, em graus no sentido horário a partir do topo da planta</translation>
    </message>
    <message>
        <source>&amp;Sensor:</source>
        <translation>&amp;Sensor:</translation>
    </message>
    <message>
        <source>Sensor format</source>
        <translation>Formato do sensor</translation>
    </message>
    <message>
        <source>Sensor &amp;width:</source>
        <translation>Lar&amp;gura do sensor:</translation>
    </message>
    <message>
        <source>Sensor width</source>
        <translation>Largura do sensor</translation>
    </message>
    <message>
        <source>Sensor height</source>
        <translation>Altura do sensor</translation>
    </message>
    <message>
        <source>Resol&amp;ution:</source>
        <translation>&amp;Resolução:</translation>
    </message>
    <message>
        <source>Resolution width in pixels</source>
        <translation>Largura da resolução em pixels</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>por:</translation>
    </message>
    <message>
        <source>Resolution height in pixels</source>
        <translation>Altura da resolução em pixels</translation>
    </message>
    <message>
        <source>&amp;Lens:</source>
        <translation>&amp;Lente:</translation>
    </message>
    <message>
        <source>Lens type</source>
        <translation>Tipo de lente</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distância focal</translation>
    </message>
    <message>
        <source>Shortest focal length of the lens</source>
        <translation>Distância focal mais curta da lente</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>Mais longa:</translation>
    </message>
    <message>
        <source>Longest focal length of the lens</source>
        <translation>Distância focal mais longa da lente</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Altura de instalação</translation>
    </message>
    <message>
        <source>&amp;Tilt:</source>
        <translation>In&amp;clinação:</translation>
    </message>
    <message>
        <source>Tilt, degrees below the horizontal</source>
        <translation>Inclinação, em graus abaixo da horizontal</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>Target height</source>
        <translation>Altura do alvo</translation>
    </message>
    <message>
        <source>Horizontal angle:</source>
        <translation>Ângulo horizontal:</translation>
    </message>
    <message>
        <source>Vertical angle:</source>
        <translation>Ângulo vertical:</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Zona morta:</translation>
    </message>
    <message>
        <source>Far edge:</source>
        <translation>Limite distante:</translation>
    </message>
    <message>
        <source>Size in millimetres</source>
        <translation>Tamanho em milímetros</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixa</translation>
    </message>
    <message>
        <source>Varifocal</source>
        <translation>Varifocal</translation>
    </message>
    <message>
        <source>Side view</source>
        <translation>Vista lateral</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 a partir do poste</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>nenhum: vê até o horizonte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>não atingido</translation>
    </message>
    <message>
        <source>Sensor he&amp;ight:</source>
        <translation>Al&amp;tura do sensor:</translation>
    </message>
    <message>
        <source>Fo&amp;cal length:</source>
        <translation>Distância &amp;focal:</translation>
    </message>
    <message>
        <source>Sh&amp;ortest:</source>
        <translation>Mais c&amp;urta:</translation>
    </message>
    <message>
        <source>&amp;Mounting height:</source>
        <translation>Altura de &amp;instalação:</translation>
    </message>
    <message>
        <source>T&amp;arget:</source>
        <translation>Al&amp;vo:</translation>
    </message>
    <message>
        <source>Target hei&amp;ght:</source>
        <translation>Altura d&amp;o alvo:</translation>
    </message>
    <message>
        <source>%1 (≥ %2):</source>
        <comment>a density level&apos;s name and its threshold, as a label</comment>
        <translation>%1 (≥ %2):</translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>X (%1)</source>
        <translation>X (%1)</translation>
    </message>
    <message>
        <source>Y (%1)</source>
        <translation>Y (%1)</translation>
    </message>
    <message>
        <source>Direction (°)</source>
        <translation>Direção (°)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Focal length (mm)</source>
        <translation>Distância focal (mm)</translation>
    </message>
    <message>
        <source>Lens range (mm)</source>
        <translation>Faixa da lente (mm)</translation>
    </message>
    <message>
        <source>Height (%1)</source>
        <translation>Altura (%1)</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Inclinação (°)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>Target height (%1)</source>
        <translation>Altura do alvo (%1)</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Ângulo horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Ângulo vertical</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Limite distante</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1–%2 mm</source>
        <translation>%1–%2 mm</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixa</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>horizon</source>
        <translation>horizonte</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>não atingido</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleView</name>
    <message>
        <source>Schedule of cameras</source>
        <translation>Tabela de câmeras</translation>
    </message>
</context>
<context>
    <name>zorvane::SiteDocument</name>
    <message>
        <source>Camera %1</source>
        <translation>Câmera %1</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
<context>
    <name>zorvane::SiteWindow</name>
    <message>
        <source>Click on the plan where the camera stands (Enter: the middle of the view; Esc: cancel).</source>
        <translation>Clique na planta onde fica a câmera (Enter: o centro da vista; Esc: cancelar).</translation>
    </message>
    <message>
        <source>Draw a line along a length you know on the plan (Esc: cancel).</source>
        <translation>Trace na planta uma linha ao longo de um comprimento conhecido (Esc: cancelar).</translation>
    </message>
    <message>
        <source>About the Site Planner</source>
        <translation>Sobre o planejador de locais</translation>
    </message>
    <message>
        <source>Zorvane Site Planner %1
Plans where CCTV cameras stand on a site and what each one sees.</source>
        <translation>Zorvane Site Planner %1
Planeja onde ficam as câmeras de CCTV em um local e o que cada uma vê.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Exi&amp;bir</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;New Site</source>
        <translation>&amp;Novo local</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Set S&amp;cale by a Line</source>
        <translation>Definir a esca&amp;la com uma linha</translation>
    </message>
    <message>
        <source>Picture &amp;Width...</source>
        <translation>Largura da i&amp;magem...</translation>
    </message>
    <message>
        <source>&amp;Import Cameras from CSV...</source>
        <translation>Importar câmeras de CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Export Cameras as CSV...</source>
        <translation>E&amp;xportar câmeras como CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Propriedades da câmera</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tabela de câmeras</translation>
    </message>
    <message>
        <source>Camera &amp;Properties</source>
        <translation>&amp;Propriedades da câmera</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>Ta&amp;bela de câmeras</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Add Camera</source>
        <translation>&amp;Adicionar câmera</translation>
    </message>
    <message>
        <source>Turn &amp;Left</source>
        <translation>Girar para a es&amp;querda</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Re&amp;duzir</translation>
    </message>
    <message>
        <source>&amp;Fit to Site</source>
        <translation>A&amp;justar ao local</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamanho real</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métrico</translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation>&amp;Imperial</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Planta do local</translation>
    </message>
    <message>
        <source>Untitled site</source>
        <translation>Local sem título</translation>
    </message>
    <message>
        <source>%1[*] - Zorvane Site Planner</source>
        <translation>%1[*] - Zorvane Site Planner</translation>
    </message>
    <message>
        <source>Site files (*.zsite)</source>
        <translation>Arquivos de local (*.zsite)</translation>
    </message>
    <message>
        <source>The site “%1” has changes that are not saved. Save them?</source>
        <translation>O local “%1” tem alterações que não foram salvas. Deseja salvá-las?</translation>
    </message>
    <message>
        <source>Save the Site</source>
        <translation>Salvar o local</translation>
    </message>
    <message>
        <source>The site could not be saved as %1: %2</source>
        <translation>Não foi possível salvar o local como %1: %2</translation>
    </message>
    <message>
        <source>Open a Site</source>
        <translation>Abrir um local</translation>
    </message>
    <message>
        <source>%1 could not be opened.

%2</source>
        <translation>Não foi possível abrir %1.

%2</translation>
    </message>
    <message>
        <source>The site planner ended without saving the changes to “%1” (kept at %2). Restore them?</source>
        <translation>O planejador de locais foi encerrado sem salvar as alterações em “%1” (registradas em %2). Deseja restaurá-las?</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Restaurar as alterações</translation>
    </message>
    <message>
        <source>The changes could not be restored.

%1</source>
        <translation>Não foi possível restaurar as alterações.

%1</translation>
    </message>
    <message>
        <source>Plan Picture</source>
        <translation>Imagem da planta</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG or SVG picture, or it is damaged.</source>
        <translation>Esta não é uma imagem PNG, JPEG ou SVG, ou está danificada.</translation>
    </message>
    <message>
        <source>The picture has more than %L1 pixels.</source>
        <translation>A imagem tem mais de %L1 pixels.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>A imagem não tem pixels.</translation>
    </message>
    <message>
        <source>%1 cannot be the plan.

%2</source>
        <translation>%1 não pode servir de planta.

%2</translation>
    </message>
    <message>
        <source>Set the plan&apos;s scale: File &gt; Set Scale by a Line.</source>
        <translation>Defina a escala da planta: Arquivo &gt; Definir a escala com uma linha.</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar o relatório</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Não foi possível gravar o relatório em %1: %2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation>Não foi possível usar a impressora.</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importar câmeras</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por vírgula (*.csv)</translation>
    </message>
    <message>
        <source>The file has no camera.</source>
        <translation>O arquivo não contém nenhuma câmera.</translation>
    </message>
    <message>
        <source>No camera was imported from %1.

%2</source>
        <translation>Nenhuma câmera foi importada de %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n camera(s)</source>
        <translation>
            <numerusform>Importar %n câmera</numerusform>
            <numerusform>Importar %n câmeras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) had no place on the plan: they stand in a row, to be moved.</source>
        <translation>
            <numerusform>%n câmera não coube na planta: ela fica abaixo da planta, para ser movida.</numerusform>
            <numerusform>%n câmeras não couberam na planta: elas ficam em fila, para serem movidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cameras</source>
        <translation>Exportar câmeras</translation>
    </message>
    <message>
        <source>The cameras could not be written to %1: %2</source>
        <translation>Não foi possível gravar as câmeras em %1: %2</translation>
    </message>
    <message>
        <source>Set the Scale</source>
        <translation>Definir a escala</translation>
    </message>
    <message>
        <source>The line is %L1 pixels of the picture long. How long is it on the site (%2)?</source>
        <translation>A linha mede %L1 pixels da imagem. Quanto ela mede no local (%2)?</translation>
    </message>
    <message>
        <source>Picture Width</source>
        <translation>Largura da imagem</translation>
    </message>
    <message>
        <source>How wide is the whole plan picture on the site (%1)?</source>
        <translation>Qual é a largura de toda a imagem da planta no local (%1)?</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>P&amp;rofile</source>
        <translation>Pe&amp;rfil</translation>
    </message>
    <message>
        <source>Plan Pict&amp;ure...</source>
        <translation>Ima&amp;gem da planta...</translation>
    </message>
    <message>
        <source>Export Repor&amp;t...</source>
        <translation>Exportar o rela&amp;tório...</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Camera</source>
        <translation>D&amp;uplicar câmera</translation>
    </message>
    <message>
        <source>Turn Ri&amp;ght</source>
        <translation>Girar para a d&amp;ireita</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>&amp;Zones</source>
        <translation>&amp;Zonas</translation>
    </message>
    <message>
        <source>&amp;Coverage Map</source>
        <translation>&amp;Mapa de cobertura</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>&amp;Lacunas</translation>
    </message>
    <message>
        <source>Click the wall&apos;s corners on the plan (Enter or a double-click: done; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Clique nos vértices da parede na planta (Enter ou clique duplo: concluir; Backspace: desfazer o último vértice; Alt: sem encaixe; Esc: cancelar).</translation>
    </message>
    <message>
        <source>Click the zone&apos;s corners on the plan (Enter or a double-click: close it; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Clique nos vértices da zona na planta (Enter ou clique duplo: fechar a zona; Backspace: desfazer o último vértice; Alt: sem encaixe; Esc: cancelar).</translation>
    </message>
    <message>
        <source>D&amp;raw</source>
        <translation>Desen&amp;har</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Draw &amp;Wall</source>
        <translation>Desenhar &amp;parede</translation>
    </message>
    <message>
        <source>Draw &amp;Zone</source>
        <translation>Desenhar &amp;zona</translation>
    </message>
    <message>
        <source>Wall &amp;Height...</source>
        <translation>&amp;Altura da parede...</translation>
    </message>
    <message>
        <source>Zone &amp;Properties...</source>
        <translation>P&amp;ropriedades da zona...</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Desenhar parede</translation>
    </message>
    <message>
        <source>A site holds at most %L1 walls.</source>
        <translation>Um local comporta no máximo %L1 paredes.</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Desenhar zona</translation>
    </message>
    <message>
        <source>A site holds at most %L1 zones.</source>
        <translation>Um local comporta no máximo %L1 zonas.</translation>
    </message>
    <message>
        <source>A zone&apos;s outline must enclose an area and must not cross or double back on itself.</source>
        <translation>O contorno de uma zona deve delimitar uma área e não pode cruzar a si mesmo nem voltar sobre si mesmo.</translation>
    </message>
    <message>
        <source>Wall Height</source>
        <translation>Altura da parede</translation>
    </message>
    <message>
        <source>How high is the wall or obstacle (%1)? Leave it empty for a wall of full height.</source>
        <translation>Qual é a altura da parede ou do obstáculo (%1)? Deixe o campo vazio para uma parede de altura total.</translation>
    </message>
    <message>
        <source>Zone Properties</source>
        <translation>Propriedades da zona</translation>
    </message>
    <message>
        <source>At this scale part of the site would lie more than %L1 km from the plan&apos;s corner, beyond what a site file holds. The scale is unchanged.</source>
        <translation>Nesta escala, parte do local ficaria a mais de %L1 km do canto da planta, além do que um arquivo de local comporta. A escala não foi alterada.</translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesModel</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The check cannot take this zone: its outline crosses itself or encloses no area, or the profile has no such level.</source>
        <translation>A verificação não pode avaliar esta zona: o contorno dela cruza a si mesmo ou não delimita nenhuma área, ou o perfil não tem esse nível.</translation>
    </message>
    <message>
        <source>A part of a camera&apos;s view could not be worked out and counts as not covered: the zone is covered at least this much.</source>
        <translation>Uma parte da vista de uma câmera não pôde ser calculada e conta como não coberta: a zona tem pelo menos esta cobertura.</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Não verificada</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>pelo menos %1</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprovada</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Reprovada</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Nível exigido</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesView</name>
    <message>
        <source>Zones and their coverage</source>
        <translation>Zonas e a sua cobertura</translation>
    </message>
</context>
</TS>
