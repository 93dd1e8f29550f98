-- Keys of the transport tables from generators of their own. The process
-- phases, a fixed list that the firm keeps itself, get one too.

execute procedure SIS_GERADOR_CHAVE('MOV_ORDEM_CARREGAMENTO', 'ID_ORDEM_CARREGAMENTO', 'GEN_MOV_ORDEM_CARREGAMENTO_ID', 'MOV_ORDEM_CARREGAMENTO_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_CTE', 'ID_CTE', 'GEN_MOV_CTE_ID', 'MOV_CTE_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_C_TRANSPORTE', 'ID_C_TRANSPORTE', 'GEN_MOV_C_TRANSPORTE_ID', 'MOV_C_TRANSPORTE_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_MDF', 'ID_MDF', 'GEN_MOV_MDF_ID', 'MOV_MDF_BI', 1);
execute procedure SIS_GERADOR_CHAVE('MOV_MDFE', 'ID_MDFE', 'GEN_MOV_MDFE_ID', 'MOV_MDFE_BI', 1);
execute procedure SIS_GERADOR_CHAVE('CAD_VEICULO_REBOQUE', 'ID_VEICULO_REBOQUE', 'GEN_CAD_VEICULO_REBOQUE_ID', 'CAD_VEICULO_REBOQUE_BI', 1);
execute procedure SIS_GERADOR_CHAVE('FIX_SITUACAO_ORCAMENTO', 'ID_SITUACAO_ORCAMENTO', 'GEN_FIX_SITUACAO_ORCAMENTO_ID', 'FIX_SITUACAO_ORCAMENTO_BI', 1);

-- Situations of CT-e and MDF-e.
insert into FIX_ST_CTE (ID_ST_CTE, NM_ST_CTE) values (1, 'ABERTO');
insert into FIX_ST_CTE (ID_ST_CTE, NM_ST_CTE) values (2, 'CALCULADO');
insert into FIX_ST_CTE (ID_ST_CTE, NM_ST_CTE) values (3, 'AUTORIZADO');
insert into FIX_ST_CTE (ID_ST_CTE, NM_ST_CTE) values (4, 'CANCELADO');

insert into FIX_ST_MDF (ID_ST_MDF, NM_ST_MDF) values (1, 'Aberto');
insert into FIX_ST_MDF (ID_ST_MDF, NM_ST_MDF) values (2, 'Fechado');
insert into FIX_ST_MDF (ID_ST_MDF, NM_ST_MDF) values (3, 'Impresso');
insert into FIX_ST_MDF (ID_ST_MDF, NM_ST_MDF) values (4, 'Cancelado');
insert into FIX_ST_MDF (ID_ST_MDF, NM_ST_MDF) values (5, 'Encerrado');

-- The service taker's role a new CT-e starts with (list 92, code 0: the
-- sender).
update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA)
  values (-447, 92, '0', 'Remetente') matching (ID_OPCAO_TABELA);

-- The provisional vehicle an MDF-e may name while the real one is not
-- registered; negative keys are the system's own rows.
update or insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO) values (-1, 'XXX0000') matching (ID_VEICULO);

-- The field changes of a weighing ticket.
insert into FIX_LOG_EVENTO (ID_LOG_EVENTO, ID_LOG_TABELA, NM_EVENTO, ST_LOG_ATIVO) values (44, 8, 'Alteração no Campo', 'S');

-- The delete of an MDF-e: the row goes, and its electronic records stay,
-- pointing to the negated key. One statement, so a delete the database
-- refuses leaves the records as they were.
set term ^ ;

create procedure SP_EXCLUI_MDF (ID_MDF integer)
as
begin
  delete from MOV_MDF where ID_MDF = :ID_MDF;
  if (row_count > 0) then
    update MOV_MDFE set ID_MDF = -:ID_MDF where ID_MDF = :ID_MDF;
end^

set term ; ^
