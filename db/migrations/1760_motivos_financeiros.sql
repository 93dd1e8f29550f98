-- The groups and motives of payables and receivables a firm starts with:
-- sales and services come in, purchases, freight, commissions, payroll,
-- taxes, rent and the bank's charges go out, so the documents of a first
-- sale, a first purchase and the commission payables can be written on a
-- new database. The firm renames or adds its own in "Motivos do
-- Movimento Financeiro"; a database that holds motives already keeps its
-- own. Documents of type 2 are receivables, of type 1 payables.

set term ^ ;

execute block
as
declare variable RECEITAS integer;
declare variable DESPESAS integer;
declare variable FINANCEIRAS integer;
begin
  if (not exists(select 1 from TAB_MOTIVO_FINANC) and not exists(select 1 from TAB_GRUPO_MOTIVO)) then
  begin
    insert into TAB_GRUPO_MOTIVO (NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values ('RECEITAS', 'R')
      returning ID_GRUPO_MOTIVO into :RECEITAS;
    insert into TAB_GRUPO_MOTIVO (NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values ('DESPESAS OPERACIONAIS', 'R')
      returning ID_GRUPO_MOTIVO into :DESPESAS;
    insert into TAB_GRUPO_MOTIVO (NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values ('DESPESAS FINANCEIRAS', 'R')
      returning ID_GRUPO_MOTIVO into :FINANCEIRAS;

    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('VENDAS', :RECEITAS, 2, 'VENDAS');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('PRESTACAO DE SERVICOS', :RECEITAS, 2, 'PRESTACAO DE SERVICOS');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('JUROS RECEBIDOS', :RECEITAS, 2, 'JUROS RECEBIDOS');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('COMPRAS', :DESPESAS, 1, 'COMPRAS');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('FRETES', :DESPESAS, 1, 'FRETES');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('COMISSOES', :DESPESAS, 1, 'COMISSOES');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('SALARIOS E ENCARGOS', :DESPESAS, 1, 'SALARIOS E ENCARGOS');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('IMPOSTOS E TAXAS', :DESPESAS, 1, 'IMPOSTOS E TAXAS');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('ALUGUEL', :DESPESAS, 1, 'ALUGUEL');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('TARIFAS BANCARIAS', :FINANCEIRAS, 1, 'TARIFAS BANCARIAS');
    insert into TAB_MOTIVO_FINANC (DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)
      values ('JUROS PAGOS', :FINANCEIRAS, 1, 'JUROS PAGOS');
  end
end^

set term ; ^
