-- The access key of a carrier's CT-e belongs to one freight bill. Before
-- that holds, a key stored empty is no key (null), and the bills that
-- already share a key are told apart by the column below: the oldest keeps
-- it plainly (null), each later one is numbered 2, 3, ... (1051), so no
-- bill loses its key and a new bill can never take a key one holds.
update MOV_C_TRANSPORTE set NO_CHV_CTE = null where trim(NO_CHV_CTE) = '';

alter table MOV_C_TRANSPORTE add NO_REPETICAO_CHV_CTE integer;

comment on column MOV_C_TRANSPORTE.NO_REPETICAO_CHV_CTE is 'Null for every bill but those that shared a key before keys were unique: 2, 3, ... for the later ones';
