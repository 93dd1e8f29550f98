-- Option lists a firm cannot fill on its own screens, so that the combos
-- of the operation type, the product register and the IBS/CBS registers
-- offer their items on a new database.
--
-- The market-research actions (list 54) and the conference's verdicts
-- (lists 69 to 71) come with migrations 1812 and 1813. The lists whose keys
-- the program itself tests (the operation type's product suggestions) get
-- those keys, unless the key is already there. The lists read by their
-- codes get keys -<list><code>, and a code the firm already registered in
-- the list is left as it is; the rate types, which have no code, are
-- matched by their text.

-- List 55: the product suggestion of an operation type ("Sugerir os
-- Produtos" dispatches on these keys).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -142, 55, null, 'Montagem ou Desmontagem de Produtos', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -142);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -143, 55, null, 'Produtos da Tabela de Preço do Cliente', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -143);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -144, 55, null, 'Compra pela Frequência de Pedidos do Fornecedor', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -144);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -455, 55, null, 'Produtos com Estoque Negativo', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -455);

-- List 94: whether a person is an ICMS taxpayer, by the code CAD_PESSOA keeps.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -94001, 94, 'S', 'Contribuinte', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 94 and trim(CD_OPCAO_TABELA) = 'S')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -94001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -94002, 94, 'N', 'Não Contribuinte', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 94 and trim(CD_OPCAO_TABELA) = 'N')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -94002);

-- List 100: the rate type of an IBS/CBS tax classification, as the official
-- classification table names it.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100001, 100, null, 'Padrão', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Padrão')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100002, 100, null, 'Uniforme Nacional', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Uniforme Nacional')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100003, 100, null, 'Uniforme Setorial', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Uniforme Setorial')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100004, 100, null, 'Fixa', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Fixa')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100004);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -100005, 100, null, 'Sem Alíquota', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 100 and trim(DS_OPCAO_TABELA) = 'Sem Alíquota')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -100005);

-- List 101: the kind of a debit note (NF-e tpNFDebito). The codes are kept
-- without the leading zero: the NF-e writer pads them to two digits, and the
-- item's classic tax block is kept for code 3.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -101001, 101, '1', 'Transferência de créditos para Cooperativas', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 101 and trim(CD_OPCAO_TABELA) = '1')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -101001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -101002, 101, '2', 'Anulação de Crédito por Saídas Imunes/Isentas', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 101 and trim(CD_OPCAO_TABELA) = '2')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -101002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -101003, 101, '3', 'Débitos de notas fiscais não processadas na apuração', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 101 and trim(CD_OPCAO_TABELA) = '3')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -101003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -101004, 101, '4', 'Multa e juros', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 101 and trim(CD_OPCAO_TABELA) = '4')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -101004);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -101005, 101, '5', 'Transferência de crédito na sucessão', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 101 and trim(CD_OPCAO_TABELA) = '5')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -101005);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -101006, 101, '6', 'Pagamento antecipado', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 101 and trim(CD_OPCAO_TABELA) = '6')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -101006);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -101007, 101, '7', 'Perda em estoque', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 101 and trim(CD_OPCAO_TABELA) = '7')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -101007);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -101008, 101, '8', 'Desenquadramento do SN', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 101 and trim(CD_OPCAO_TABELA) = '8')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -101008);

-- List 102: the kind of a credit note (NF-e tpNFCredito), codes likewise.
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -102001, 102, '1', 'Multa e juros', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 102 and trim(CD_OPCAO_TABELA) = '1')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -102001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -102002, 102, '2', 'Apropriação de crédito presumido de IBS sobre o saldo devedor na ZFM (art. 450, § 1º, LC 214/25)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 102 and trim(CD_OPCAO_TABELA) = '2')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -102002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -102003, 102, '3', 'Retorno por recusa na entrega ou por não localização do destinatário na tentativa de entrega', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 102 and trim(CD_OPCAO_TABELA) = '3')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -102003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -102004, 102, '4', 'Redução de valores', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 102 and trim(CD_OPCAO_TABELA) = '4')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -102004);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -102005, 102, '5', 'Transferência de crédito na sucessão', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 102 and trim(CD_OPCAO_TABELA) = '5')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -102005);

-- List 105: a product's class for the IBS presumed credit in the Manaus
-- free-trade zone (NF-e tpCredPresIBSZFM).
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -105000, 105, '0', 'Sem crédito presumido', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 105 and trim(CD_OPCAO_TABELA) = '0')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -105000);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -105001, 105, '1', 'Bens de consumo final (55%)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 105 and trim(CD_OPCAO_TABELA) = '1')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -105001);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -105002, 105, '2', 'Bens de capital (75%)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 105 and trim(CD_OPCAO_TABELA) = '2')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -105002);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -105003, 105, '3', 'Bens intermediários (90,25%)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 105 and trim(CD_OPCAO_TABELA) = '3')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -105003);
insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, ID_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA, DS_OBS)
  select -105004, 105, '4', 'Bens de informática e outros definidos em legislação (100%)', null from RDB$DATABASE
  where not exists (select 1 from TAB_OPCAO_TABELA where ID_TABELA = 105 and trim(CD_OPCAO_TABELA) = '4')
    and not exists (select 1 from TAB_OPCAO_TABELA where ID_OPCAO_TABELA = -105004);
