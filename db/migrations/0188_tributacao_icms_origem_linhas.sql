-- The ICMS taxation situations (CST tails) and the goods origins of the
-- official NF-e tables.
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (0, '00 - Tributada integralmente', 'N');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (10, '10 - Tributada e com cobrança do ICMS por substituição tributária', 'S');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (20, '20 - Com redução de base de cálculo', 'N');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (30, '30 - Isenta ou não tributada e com cobrança do ICMS por substituição tributária', 'S');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (40, '40 - Isenta', 'N');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (41, '41 - Não tributada', 'N');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (50, '50 - Suspensão', 'N');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (51, '51 - Diferimento', 'N');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (60, '60 - ICMS cobrado anteriormente por substituição tributária', 'S');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (70, '70 - Com redução de base de cálculo e cobrança do ICMS por substituição tributária', 'S');
insert into FIX_TRIBUT_ICMS (ID_TRIBUT_ICMS, DS_TRIBUT_ICMS, ST_SUBST_TRIB) values (90, '90 - Outras', 'N');

insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (0, '0 - Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8');
insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (1, '1 - Estrangeira - Importação direta, exceto a indicada no código 6');
insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (2, '2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7');
insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (3, '3 - Nacional, mercadoria com Conteúdo de Importação superior a 40% e inferior ou igual a 70%');
insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (4, '4 - Nacional, produção conforme processos produtivos básicos');
insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (5, '5 - Nacional, mercadoria com Conteúdo de Importação inferior ou igual a 40%');
insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (6, '6 - Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX');
insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (7, '7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista da CAMEX');
insert into FIX_ORIGEM_MERC (ID_ORIGEM_MERC, DS_ORIGEM_MERC) values (8, '8 - Nacional, mercadoria com Conteúdo de Importação superior a 70%');
