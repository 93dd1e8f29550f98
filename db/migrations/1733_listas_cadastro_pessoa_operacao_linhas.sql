-- The rows of the small lists the people register, the contacts, the
-- operation types, the storage defaults and the BI export choose from, so
-- that a new database offers every one of them filled; the key generators
-- of the motives and assemblies.

-- Marital status: the eSocial codes 1 to 5, then the stable union the
-- registration forms ask for as well.
insert into FIX_ESTADO_CIVIL (ID_ESTADO_CIVIL, DS_ESTADO_CIVIL) values (1, 'Solteiro(a)');
insert into FIX_ESTADO_CIVIL (ID_ESTADO_CIVIL, DS_ESTADO_CIVIL) values (2, 'Casado(a)');
insert into FIX_ESTADO_CIVIL (ID_ESTADO_CIVIL, DS_ESTADO_CIVIL) values (3, 'Divorciado(a)');
insert into FIX_ESTADO_CIVIL (ID_ESTADO_CIVIL, DS_ESTADO_CIVIL) values (4, 'Separado(a)');
insert into FIX_ESTADO_CIVIL (ID_ESTADO_CIVIL, DS_ESTADO_CIVIL) values (5, 'Viúvo(a)');
insert into FIX_ESTADO_CIVIL (ID_ESTADO_CIVIL, DS_ESTADO_CIVIL) values (6, 'União Estável');

-- Contact kinds, listed in key order, "Outros" last.
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (1, 'Proprietário / Sócio');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (2, 'Diretoria / Gerência');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (3, 'Comercial');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (4, 'Compras');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (5, 'Vendas');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (6, 'Financeiro / Cobrança');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (7, 'Contabilidade / Fiscal');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (8, 'Técnico / Suporte');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (9, 'Logística / Expedição');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (10, 'Recursos Humanos');
insert into FIX_TP_CONTATO (ID_TP_CONTATO, DS_TP_CONTATO) values (99, 'Outros');

-- Volume counts, by the keys the calculation reads.
insert into FIX_VOLUME (ID_VOLUME, DS_VOLUME) values (1, 'Número de Itens do Documento');
insert into FIX_VOLUME (ID_VOLUME, DS_VOLUME) values (2, 'Soma das Quantidades dos Produtos');
insert into FIX_VOLUME (ID_VOLUME, DS_VOLUME) values (3, 'Volume Único');
insert into FIX_VOLUME (ID_VOLUME, DS_VOLUME) values (4, 'Informado no Documento');

-- Stock movement motives and assemblies take their keys from generators
-- (drawn here by hand: the trigger works once this script is committed).
execute procedure SIS_GERADOR_CHAVE('TAB_MOTIVO_MOV', 'ID_MOTIVO_MOV', 'GEN_TAB_MOTIVO_MOV_ID', 'TAB_MOTIVO_MOV_BI', 1);
execute procedure SIS_GERADOR_CHAVE('CAD_KIT', 'ID_KIT', 'GEN_CAD_KIT_ID', 'CAD_KIT_BI', 1);

insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'COMPRA', 'E');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'DEVOLUÇÃO DE CLIENTE', 'E');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'PRODUÇÃO', 'E');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'TRANSFERÊNCIA DE ENTRADA', 'E');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'AJUSTE DE INVENTÁRIO (ENTRADA)', 'E');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'RETORNO DE REMESSA', 'E');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'VENDA', 'S');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'DEVOLUÇÃO A FORNECEDOR', 'S');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'CONSUMO INTERNO', 'S');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'TRANSFERÊNCIA DE SAÍDA', 'S');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'AJUSTE DE INVENTÁRIO (SAÍDA)', 'S');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'PERDA / AVARIA', 'S');
insert into TAB_MOTIVO_MOV (ID_MOTIVO_MOV, DS_MOTIVO_MOV, TP_MOV) values (gen_id(GEN_TAB_MOTIVO_MOV_ID, 1), 'REMESSA (CONSERTO / DEMONSTRAÇÃO)', 'S');

-- Foreign currencies (Tabelas Auxiliares > Moedas Estrangeiras), by their
-- ISO 4217 code (with the symbols the database's character set holds), for
-- a database that has none yet; the firm adds or renames its own in that
-- register. Keys come from the currency generator.
set term ^ ;

execute block
as
begin
  if (not exists(select 1 from TAB_MOEDA)) then
  begin
    insert into TAB_MOEDA (CD_MOEDA, SB_MOEDA, NM_MOEDA) values ('USD', 'US$', 'DÓLAR DOS ESTADOS UNIDOS');
    insert into TAB_MOEDA (CD_MOEDA, SB_MOEDA, NM_MOEDA) values ('EUR', 'EUR', 'EURO');
    insert into TAB_MOEDA (CD_MOEDA, SB_MOEDA, NM_MOEDA) values ('GBP', '£', 'LIBRA ESTERLINA');
    insert into TAB_MOEDA (CD_MOEDA, SB_MOEDA, NM_MOEDA) values ('ARS', '$', 'PESO ARGENTINO');
    insert into TAB_MOEDA (CD_MOEDA, SB_MOEDA, NM_MOEDA) values ('PYG', 'Gs.', 'GUARANI PARAGUAIO');
    insert into TAB_MOEDA (CD_MOEDA, SB_MOEDA, NM_MOEDA) values ('UYU', '$U', 'PESO URUGUAIO');
    insert into TAB_MOEDA (CD_MOEDA, SB_MOEDA, NM_MOEDA) values ('CNY', '¥', 'YUAN RENMINBI CHINÊS');
    insert into TAB_MOEDA (CD_MOEDA, SB_MOEDA, NM_MOEDA) values ('JPY', '¥', 'IENE JAPONÊS');
  end
end^

set term ; ^

-- Quality standards of the stored goods (option table 51, the parameters'
-- "Padrão p/ Entrada" and the storage lines): the list shows the code.
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-5101, 51, 'A', 'Padrão A - Primeira Qualidade', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-5102, 51, 'B', 'Padrão B - Segunda Qualidade', null) matching (ID_OPCAO_TABELA);
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-5103, 51, 'C', 'Padrão C - Terceira Qualidade', null) matching (ID_OPCAO_TABELA);

-- Export models of the BI export (option table 72): the one layout the
-- system writes, the sales, cities and clients files.
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS) values (-7201, 72, '1', 'Vendas, Cidades e Clientes (arquivos texto)', null) matching (ID_OPCAO_TABELA);
