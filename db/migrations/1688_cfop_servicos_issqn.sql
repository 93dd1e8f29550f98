-- The CFOPs of services taxed by the ISSQN (Ajuste SINIEF 03/04): the
-- services a firm sells or buys on a document the state authorises, within
-- the state and with other states. A code already there is kept.
update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP, DS_CFOP) values ('1933', 1, 'Aquisição de serviço tributado pelo ISSQN') matching (CD_CFOP);
update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP, DS_CFOP) values ('2933', 1, 'Aquisição de serviço tributado pelo ISSQN') matching (CD_CFOP);
update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP, DS_CFOP) values ('5933', 2, 'Prestação de serviço tributado pelo ISSQN') matching (CD_CFOP);
update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP, DS_CFOP) values ('6933', 2, 'Prestação de serviço tributado pelo ISSQN') matching (CD_CFOP);
